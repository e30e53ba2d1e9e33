/*
 * Joins a switch to a thruster and checks what the wire carries, how it is drawn and how
 * parameters are typed in. The fixture places both machines before each test. A wire is either put
 * straight into the sender's connections, which allows ids that the dialogs might not offer, or
 * drawn through the constraint controller, which asks for an output where there are several.
 */
#include "content/screens/machine_dialogs.h"
#include "content/things/machines/simple_machines.h"
#include "core/sandbox.h"
#include "input/joints/constraint_controller.h"
#include "machines/wiring/mechanic.h"
#include "machines/wiring/mechanic_data_menu.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

using namespace testing;

class Wiring : public Sandbox {
 protected:
  // Replaces whatever wires the sender had, so that each call tests one connection alone.
  void Connect(int inputID, int outputID) {
    sender.connections = {std::make_shared<MechanicConnection>(inputID, thruster, outputID, sender)};
  }
  void DrawWire() {
    Global().defaultConstraintController->AddConstraint(
        {.kind = JointKind::Wire, .first = sender.Owner(), .second = &thruster.Owner()});
  }

  Mechanic& sender = *Place(kSwitch, {6, 0.2f}).Get<Mechanic>();
  Mechanic& thruster = *Place(kThruster, {9, 0.34f}).Get<Mechanic>();
};

TEST_F(Wiring, AThrusterFollowsItsSwitch) {
  DrawWire();
  thruster.Active();
  player.Wait(0.1s);
  EXPECT_FALSE(thruster.IsOn()) << "the wire has the last word";

  sender.Owner().Send(&IActive::Active);
  player.Wait(0.5s);
  EXPECT_GT(thruster.Owner().Position().y, 2);
  sender.Owner().Send(&IActive::Active);
  player.Wait(0.1s);
  EXPECT_FALSE(thruster.IsOn());
}

TEST_F(Wiring, AWireWithABadEndTransfersNothing) {
  sender.Active();
  // The ids lie just past the end or below zero, first for the input and then for the output. The
  // switch stays on throughout, so a thruster that is off can only be due to the bad id.
  for (const auto& [inputID, outputID] : {std::pair(2, 0), {-1, 0}, {0, 1}, {0, -1}}) {
    Connect(inputID, outputID);
    player.Wait(0.1s);
    EXPECT_FALSE(thruster.IsOn());
  }
  // A valid wire whose receiver is then destroyed: the sender must get through its updates without
  // touching it, which is why nothing is expected after the wait.
  Connect(0, 0);
  thruster.Owner().Destroy();
  player.Wait(0.1s);
}

TEST_F(Wiring, AFlameBlowsAwayAndScorchesWhatIsBehindIt) {
  // Turned by 90 degrees and frozen, the thruster blows at the crate instead of flying off.
  thruster.Owner().SetPose({9, 0.3f}, 90);
  thruster.Get<Properties>()->Freeze();
  const Properties& crate = Place(kCrate, {10, 0.32f});
  thruster.Active();
  player.Wait(2s);
  EXPECT_GT(crate.thisMaterial->burn, 0.05f);
  EXPECT_GT(crate.Owner().Position().x, 10.2f);
}

TEST_F(Wiring, ASenderWithSeveralOutputsAsksWhichOne) {
  // The switch has an output of its own at 0, so the nameless one becomes 1 and "dist" becomes 2.
  sender.outputData.push_back({});
  sender.outputData.push_back({"dist"});
  DrawWire();
  player.Tap("Cancel");
  EXPECT_THAT(sender.connections, IsEmpty());

  DrawWire();
  player.Tap("dist");
  player.Tap("Connect");
  ASSERT_THAT(sender.connections, SizeIs(1));
  EXPECT_EQ(sender.connections[0]->outputID, 2);
}

TEST_F(Wiring, TheParameterWindowTakesOnlyFiniteNumbers) {
  Instantiate(kMachineParameters, {.parent = &Service<IWindowManager>().WindowRoot()})
      .Require<MechanicDataMenu>()
      .mechanic = thruster;
  // Only the first is accepted. 1e99 is too large for a float, and "12x" has something after the
  // number; each of the rest must leave 250.5 in place.
  for (const char* typed : {"250.5", "1e99", "nan", "inf", "12x"}) {
    player.Tap("force");
    player.Type(typed);
    player.Key("Enter");
    EXPECT_EQ(thruster.inputData[1].value, 250.5f) << typed;
  }
}

}  // namespace
}  // namespace kavit
