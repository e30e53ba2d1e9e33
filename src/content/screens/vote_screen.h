#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace kavit {

class LevelCanvasController;
struct VoteSO;

extern const Template kVoteWindow;

/// The votes that this version of the game can show, by id.
std::vector<VoteSO> BuiltInVotes();
void AddVoteButton(Object& sceneButtons, LevelCanvasController& level);

}  // namespace kavit
