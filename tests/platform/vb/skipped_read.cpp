/*
 * Gives a fixed 3 by 4 extent unless told to fail, and multiplies two sides.
 */
#include "skipped_read.h"

#include "vb/Error.h"

Extent ReadExtent(bool fails)
{
    if (fails)
        vb::Raise(vb::ErrInvalidPicture);
    return {3, 4};
}

double Area(double width, double height) { return width * height; }
