/*
 * Declares ready-made things for other code to create, all breakable except kEmptyPaintCan, which
 * a broken kPaintCan leaves behind.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kCrate;
extern const Template kPlank;
extern const Template kGlassPane;
extern const Template kPlate;
extern const Template kBottle;
extern const Template kWatermelon;
extern const Template kPaintCan;
extern const Template kEmptyPaintCan;
extern const Template kCupOfTea;

}  // namespace kavit
