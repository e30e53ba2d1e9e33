/*
 * Declares twenty templates, each of which builds one object in a scene and returns it.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

// Things with no behaviour but that of their material.
extern const Template kWoodenWheel;
extern const Template kTable;
extern const Template kChair;
extern const Template kMetalCube;
extern const Template kSteelBeam;
extern const Template kMetalPlate;
extern const Template kMetalBall;
extern const Template kWeight;
extern const Template kBarrel;
extern const Template kConcreteBlock;
extern const Template kBrick;
// The one thing here that is marked as resizable by its own recipe.
extern const Template kFramedBlock;
extern const Template kRubberBall;
extern const Template kTyre;
extern const Template kMirror;
extern const Template kBook;
extern const Template kCardboardBox;
extern const Template kPillow;
extern const Template kTeddyBear;
// Gets upright through a low centre of mass, not through a script.
extern const Template kRolyPoly;

}  // namespace kavit
