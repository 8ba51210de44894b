#pragma once
// The four help pages.

#include "frmHelp1.h"
#include "frmHelp2.h"
#include "frmHelp3.h"
#include "frmHelp4.h"
