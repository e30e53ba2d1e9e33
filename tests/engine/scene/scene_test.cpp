/*
 * Tests the life of objects and components over whole frames: creation, callbacks, poses shown
 * between steps, scene changes, pooling, events and destruction. A test builds objects in the
 * fixture's scene, lets time pass with Frames or Wait, and then looks at Refs, poses, logged
 * errors or a diary of callbacks. Destroy takes effect at the end of the frame, so what a test
 * sees depends on whether a frame has passed since.
 */
#include "engine/engine_test.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene_loader.h"

namespace kavit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Objects = EngineTest;

struct IGreetable {
  virtual void Greet(int times) = 0;
};

// Appends its callbacks and its owner's name to a diary held by reference, so the string must
// outlive the component: the last note comes as the object is destroyed.
class Diarist final : public Component, public IGreetable {
 public:
  explicit Diarist(std::string& diary) : diary(diary) {}

 private:
  void Note(const std::string& what) { diary += what + Owner().name + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Greet(int times) override { Note("greet" + std::to_string(times)); }

  std::string& diary;
};

// Calls the function that the test put in. An empty std::function throws when called, so a Stepper
// without one can only serve as a marker where no time passes.
struct Stepper final : Component {
  std::function<void()> step;
  void Step() override { step(); }
};

TEST_F(Objects, ATreeWakesWholeAndGoesAtTheEndOfTheFrame) {
  std::string diary;
  const Template pair{"A", [&](Scene& scene) -> Object& {
                        Object& root = scene.Create();
                        root.AddChild("B").Add<Diarist>(diary);
                        root.Add<Diarist>(diary);
                        return root;
                      }};
  const Ref<Object> root = Instantiate(pair);
  const Ref<IGreetable> child = root->Child(0)->Get<IGreetable>();
  // B got its Diarist first and the root was made without a name, so this order and the A show
  // that callbacks wait for the finished tree. All of it is created before any of it is enabled.
  EXPECT_EQ(std::exchange(diary, ""), "createA createB enableA enableB ");
  Frames(1);
  EXPECT_TRUE(root->Send(&IGreetable::Greet, 2));
  EXPECT_EQ(std::exchange(diary, ""), "startA startB updateA updateB greet2A ");

  root->Destroy();
  // Until the frame ends a destroyed tree is still whole, and Refs to it hold.
  EXPECT_TRUE(root && child);
  Frames(1);
  EXPECT_EQ(diary, "disableA disableB destroyA destroyB ");
  EXPECT_FALSE(root || child);
  EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(Objects, AChildTakenOutOfADestroyedTreeLivesOn) {
  Object& root = scene.Create();
  const Ref<Object> saved = root.AddChild("saved"), lost = root.AddChild("lost");
  lost->Destroy();
  root.Destroy();
  // The parent is already marked for destruction; leaving it before the frame ends is enough to be
  // spared. The other child was destroyed itself.
  saved->SetParent(nullptr);
  Frames(1);
  EXPECT_TRUE(saved && saved->Active());
  EXPECT_FALSE(lost);
}

TEST_F(Objects, AWalkBelowAnObjectGoesWhereASearchOfItsChildrenGoes) {
  const auto add = [](Object& parent, std::string name) -> Object& {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Stepper>();
    return child;
  };
  Object& root = scene.Create("root");
  root.Add<Stepper>();
  Object& a = add(root, "a");
  // Active in itself but below an object that is switched off further down, so a walk that skips
  // the inactive must leave it out.
  add(add(a, "off"), "under off").SetActive(true);
  add(a, "a2");
  add(add(root, "doomed"), "under doomed");
  add(root, "c");
  a.Child(0)->SetActive(false);
  // Destroyed but not yet gone, as no frame passes: both walks leave it and its child out, even
  // when they include the inactive.
  root.Child(1)->Destroy();
  const auto walk = [&](Inactive inactive) {
    std::vector<std::string> walked, searched;
    root.ForEachBelow([&](const Object& part) { walked.push_back(part.name); }, inactive);
    root.ForEachInChildren<Stepper>([&](const Stepper& found) { searched.push_back(found.Owner().name); }, inactive);
    EXPECT_EQ(walked, searched);
    return walked;
  };
  EXPECT_THAT(walk(Inactive::Skip), ElementsAre("root", "a", "a2", "c"));
  EXPECT_THAT(walk(Inactive::Include), ElementsAre("root", "a", "off", "under off", "a2", "c"));
}

TEST_F(Objects, ReleasedChildrenBecomeRootsInTheirOrderWhereTheyStood) {
  scene.Create("first");
  Object& box = scene.Create("box");
  box.SetPose({5, 0}, 90);
  for (const char* name : {"a", "b", "c"}) box.AddChild(name, {1, 0});
  box.ReleaseChildren();
  std::vector<std::string> names;
  for (const Object* root : scene.Roots()) names.push_back(root->name);
  EXPECT_THAT(names, ElementsAre("first", "box", "a", "b", "c"));
  EXPECT_EQ(box.ChildCount(), 0);
  // The box stands at (5, 0) turned by 90 degrees, so a child at (1, 0) in it is at (5, 1) in the
  // world and stays there as a root.
  EXPECT_THAT(scene.Roots().back()->Position(), IsNear(5, 1, 1e-5));
}

TEST_F(Objects, AMirrorFlipsChildrenButNotTheRightAxisAndReparentingKeepsThePose) {
  Object& root = scene.Create();
  Object& child = root.AddChild("child", {1, 0});
  child.SetLocalAngle(30);
  root.SetLocalScale({-2, 2});
  root.SetPose({10, 0}, 90);
  // (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to (10, -2). The mirror
  // reverses the child's 30 degrees, so its angle is 90 - 30 = 60.
  EXPECT_THAT(child.Position(), IsNear(10, -2, 1e-5));
  EXPECT_NEAR(child.Angle(), 60, 1e-4);
  // Right follows the angle alone, (cos 60, sin 60); carrying the x axis through the mirror would
  // give the opposite direction.
  EXPECT_THAT(child.Right(), IsNear(0.5, 0.866, 1e-3));

  const Vec2 tip = child.TransformPoint({1, 1});
  Object& other = scene.Create();
  other.SetPose({3, 4}, 10);
  child.SetParent(&other);
  other.SetPosition({3, 5});
  EXPECT_THAT(child.TransformPoint({1, 1}), IsNear(tip.x, tip.y + 1, 1e-4));
}

TEST_F(Objects, BadPosesAndThrowingCallbacksAreLoggedOnce) {
  Object& object = scene.Create("Thing");
  object.Add<Stepper>().step = [&] {
    object.SetPosition({NAN, 0});
    object.SetLocalScale({1e38f, 1});
    // Has to come last, because the call through an empty Ref throws and ends the callback. All
    // this recurs in each step of the second, yet just two messages are expected.
    Ref<Object>()->Destroy();
  };
  Wait(1);
  EXPECT_EQ(object.WorldPose(), Pose());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not finite"), HasSubstr("Thing.Stepper")));
}

TEST_F(Objects, SlowMotionShowsEvenProgressWhileStepsSeeWholeOnes) {
  Object& bullet = scene.Create();
  bullet.SetSmoothed(true);
  bullet.Add<Stepper>().step = [&] {
    // The position shown between steps must not leak into a step, or it would be a fraction here.
    EXPECT_EQ(bullet.Position().x, std::round(bullet.Position().x));
    bullet.SetPosition(bullet.Position() + Vec2(1, 0));
  };
  Time::SetScale(0.1f);
  Wait(1);
  for (int i = 0; i < 30; ++i) {
    const float before = bullet.Position().x;
    Frames(1);
    // At a tenth of the speed a second holds 5 steps of 0.02 s, spread over 60 frames: 5 / 60 = 1
    // / 12 of a unit a frame.
    EXPECT_NEAR(bullet.Position().x - before, 1 / 12.0f, 1e-3);
  }
}

TEST_F(Objects, SlowMotionShowsWhatTurnsOnAMovingParentWhereTheParentIsShown) {
  Object& cart = scene.Create();
  Object& fan = cart.AddChild("fan", {0, 1});
  cart.SetSmoothed(true);
  fan.SetSmoothed(true);
  cart.Add<Stepper>().step = [&] {
    cart.SetPosition(cart.Position() + Vec2(1, 0));
    fan.SetLocalAngle(fan.LocalAngle() + 12);
  };
  Time::SetScale(0.1f);
  Wait(1);
  for (int i = 0; i < 30; ++i) {
    const float before = fan.Angle();
    Frames(1);
    EXPECT_THAT(fan.Position(), IsNear(cart.Position().x, 1, 1e-4));
    // A step lasts 12 frames here and turns the fan by 12 degrees, which makes 1 degree a frame.
    EXPECT_NEAR(fan.Angle() - before, 1, 1e-3);
  }
}

TEST_F(Objects, LoadingASceneKeepsOnlyWhatIsKept) {
  struct Local {};
  const Template plain{"Plain", [](Scene& scene) -> Object& { return scene.Create(); }};
  const Ref<Object> kept = scene.Create(), dropped = scene.Create();
  const Ref<const Object> prototype = Prototype(plain);
  kept->KeepAcrossScenes();
  SceneServices().Add<Local>();
  Service<SceneLoader>().Register("Next", [](Scene& next) { next.Create("New"); });
  Service<SceneLoader>().Load("Next");
  Frames(1);
  EXPECT_TRUE(kept && scene.Find("New"));
  EXPECT_FALSE(dropped || prototype || FindService<Local>());
}

TEST_F(Objects, APoolReusesWhatWasReturnedUnlessItIsGone) {
  const Template plain{"Plain", [](Scene& scene) -> Object& { return scene.Create(); }};
  ObjectPool pool(plain);
  const Ref<Object> first = pool.Take();
  pool.Return(*first);
  EXPECT_EQ(&pool.Take({.position = Vec2(1, 2)}), first);
  EXPECT_EQ(first->Position(), Vec2(1, 2));
  pool.Return(*first);
  // No frame follows, so the object still exists although it is destroyed; the pool has to notice
  // that and give out an active one.
  first->Destroy();
  EXPECT_TRUE(pool.Take().Active());
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(Objects, ComponentsOfOneSizeLieSideBySideOnWholeCacheLinesAndReuseTheRoomOfRemovedOnes) {
  // Of a size that no other component has, so that nothing freed before is handed out first; and not a whole number
  // of lines.
  struct alignas(16) Bulky final : Component {
    std::array<std::byte, 3333> room{};
  };
  static_assert(sizeof(Bulky) % kCacheLine != 0);
  Object& object = scene.Create();
  std::vector<Bulky*> made;
  for (int i = 0; i < 4; ++i) made.push_back(&object.Add<Bulky>());
  const auto address = [](const void* block) { return reinterpret_cast<std::uintptr_t>(block); };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(address(made[i]) % kCacheLine, 0);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(address(made[i]) - address(made[i - 1]), (sizeof(Bulky) + kCacheLine - 1) / kCacheLine * kCacheLine);

  const Bulky* removed = made[1];
  made[1]->Remove();
  Frames(1);
  EXPECT_EQ(&object.Add<Bulky>(), removed);
}
#endif

TEST_F(Objects, ObjectsStartOnACacheLine) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&scene.Create()) % kCacheLine, 0);
}

TEST_F(Objects, AnEventMayChangeOrDieWhileItIsRaised) {
  auto event = std::make_unique<Event<>>();
  Object& leaver = scene.Create();
  std::string heard;
  event->Subscribe(*this, [&] {
    heard += "first ";
    event->Unsubscribe(leaver);
    event->Subscribe(*this, [&] { heard += "late "; });
    // Destroys the event inside its own raise, and must follow the lines above, which still use
    // it. The last listener is heard all the same, but not the one that left or the one that came
    // late.
    event.reset();
  });
  event->Subscribe(leaver, [&] { heard += "leaver "; });
  event->Subscribe(*this, [&] { heard += "last"; });
  event->Raise();
  EXPECT_EQ(heard, "first last");
}

}  // namespace
}  // namespace kavit
