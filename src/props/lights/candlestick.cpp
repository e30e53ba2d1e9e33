/*
 * Lets a socket catch a loose candle, hold it, and lose it through knocks, shots or shaking. The
 * socket trades two colliders: `catchArea` is on while it waits for a candle, `candleCollider`
 * while it holds one, and both are off for a second after a loss. The candlestick treats the
 * candles in its sockets as its held lights, and empties every socket when its body moves too
 * fast.
 */
#include "props/lights/candlestick.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "props/lights/candle.h"

namespace kavit {
namespace {

constexpr float kBreakForceDivisor = 10;  ///< From `breakForce` to the speed of a candle that is knocked out.
constexpr float kDelayToFree = 1;         ///< Or a candle that has just left would be caught again.

}  // namespace

void CandlePlace::OnCreate() { candleCollider->SetEnabled(false); }

// A surviving candle has to be released here, or its colliders would stay off with no socket left
// to turn them on.
void CandlePlace::OnDestroy() {
  if (currentCandle && !currentCandle->Destroyed()) currentCandle->RemoveFromPlace({0, 0});
}

void CandlePlace::Update() {
  // A candle that is destroyed while held leaves a null reference without passing through
  // `RemoveCurrentCandleFromPlace`. The collider that is still on gives this away, and
  // `FreeWithDelay` turns it off, so the loss is handled once.
  const bool candleWasRemoved = !currentCandle && candleCollider->Enabled();
  if (candleWasRemoved) FreeWithDelay();
}

void CandlePlace::OnTriggerEnter(Collider& other, Collider& own) {
  auto* candle = other.Get<CandleLight>();
  if (&own == catchArea && candle && !currentCandle && !candle->IsOnPlace()) PutCandleInPlace(*candle);
}

void CandlePlace::OnCollisionEnter(const Collision& collision) {
  if (!collision.other.Get<CandlestickLight>()) TryBreakConnectToPlace(collision.relativeVelocity);
}

void CandlePlace::OnTakeShot() {
  // Shots land on the collider that stands in for the candle, so they are passed on. The candle's
  // `GotShot` then comes back and empties the socket.
  if (currentCandle) currentCandle->OnTakeShot();
}

void CandlePlace::PutCandleInPlace(CandleLight& candle) {
  currentCandle = candle;
  candle.GotShot.Subscribe(*this, [this] { RemoveCurrentCandleFromPlace(); });
  candle.PutInPlace(Owner());
  catchArea->SetEnabled(false);
  candleCollider->SetEnabled(true);
  PlaceCandleEnter.Raise(candle);
}

void CandlePlace::TryBreakConnectToPlace(Vec2 knock) {
  // Only the direction of the knock carries over. With the default, a knock at 40 exceeds 30, and
  // the candle leaves at 30 / 10 = 3.
  if (Length(knock) > breakForce) RemoveCurrentCandleFromPlace(Normalized(knock) * breakForce / kBreakForceDivisor);
}

void CandlePlace::RemoveCurrentCandleFromPlace(Vec2 velocity) {
  if (!currentCandle) return;
  // Without this, a later shot at the departed candle would throw out whichever candle the socket
  // held by then.
  currentCandle->GotShot.Unsubscribe(*this);
  currentCandle->RemoveFromPlace(velocity);
  currentCandle = nullptr;
  FreeWithDelay();
}

void CandlePlace::FreeWithDelay() {
  candleCollider->SetEnabled(false);
  After(kDelayToFree, [this] { catchArea->SetEnabled(true); });
}

void CandlestickLight::OnCreate() {
  LightBehaviour::OnCreate();
  for (CandlePlace* place : candlePlaces) {
    place->PlaceCandleEnter.Subscribe(*this, [this](const CandleLight& candle) {
      // A lit candle marks the candlestick itself as on, without lighting the others, as
      // `ActivateLight` would.
      if (candle.IsActive()) SetActiveState(true);
    });
  }
}

void CandlestickLight::Step() {
  PlaceCenterOfMass(Owner(), centerOfMass);
  const auto* body = Owner().GetInParents<Body>();
  if (!body || Length(body->Velocity()) < shakeDetectionThreshold) return;
  for (CandlePlace* place : candlePlaces)
    if (place) place->RemoveCurrentCandleFromPlace();
}

std::vector<LightBehaviour*> CandlestickLight::HeldLights() const {
  std::vector<LightBehaviour*> candles;
  for (const CandlePlace* place : candlePlaces)
    if (place && place->CurrentCandle()) candles.push_back(place->CurrentCandle());
  return candles;
}

}  // namespace kavit
