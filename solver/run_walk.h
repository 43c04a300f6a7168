// The walks every solver pass shares, written once in the model: the scans of the board
// (field_walk.h) and the walks along a line (line_walk.h).
#pragma once

#include "model/cell.h"
#include "model/field_walk.h"
#include "model/line_walk.h"
