#pragma once
// Kept in a source of their own, so that the caller cannot see into them.

struct Extent {
    int width = -1;
    int height = -1;
};

// Raises an invalid picture error when `fails`.
Extent ReadExtent(bool fails);
double Area(double width, double height);
