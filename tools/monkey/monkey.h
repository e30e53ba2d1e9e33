#pragma once

#include <deque>
#include <map>

#include "engine/math/random.h"
#include "script/player.h"

namespace kavit {

/// Plays at random, and at the most awkward moments: it undoes what it is holding, changes scene in mid-drag and saves
/// what is blowing up. It knows no screen, but tries whatever is on offer, and above all what it has tried least. The
/// same seed plays the same game.
class Monkey final {
 public:
  Monkey(Player& player, uint64_t seed);
  ~Monkey();

  /// Stops early at the first fault, and returns it with the acts that led there. Empty if there was none.
  std::string Play(Duration time);

  /// How often each control was tapped, each item spawned and each scene entered.
  const std::map<std::string, int>& Tally() const { return tally; }
  /// Hears each act before it is done, which is the only trace that a crash leaves.
  std::function<void(const std::string&)> onAct;

 private:
  struct Act {
    void (Monkey::*perform)();
    int weightInPlay;
    int weightElsewhere;
  };

  void ActOnce();
  void Spawn();
  void Drag();
  void Join();
  void UseMenu();
  void TapControl();
  void DragControl();
  void Scribble();
  void Pinch();
  void PressKey();
  void Watch();
  void HandOverFile();
  void Restart();
  /// Something that does not belong in the middle of a gesture.
  void Meddle();
  void AnswerPrompts();
  void ReturnToPlay();

  void TapAmong(std::vector<VisibleControl> controls);
  Vec2 SomeBodyOrPoint();
  Vec2 SomeScreenPoint();
  Path SomeFile();
  bool OneIn(int count) { return random.Int(0, count) == 0; }
  template <class List>
  const auto& Any(const List& list) {
    return list[random.Int(0, static_cast<int>(std::size(list)))];
  }
  void Note(const std::string& act);
  std::string FindFault();

  Player& player;
  RandomStream random;
  Duration played{0};
  int actsSinceSpawn = 0;
  std::string scene;
  std::deque<std::string> recentActs;
  std::map<std::string, int> tally;
};

}  // namespace kavit
