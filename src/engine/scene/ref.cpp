/*
 * Gives each tracked object a borrowed counter and the number it held then; expiry raises the
 * counter, so that number no longer matches, and frees it for reuse.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/log.h"

namespace kavit {
namespace {

/// Generation counters. They are reused but never freed, which is what lets a Lifetime outlive everything.
struct Cells {
  // A deque, since growing at the end leaves pointers to earlier counters valid.
  std::deque<uint32_t> all;
  std::vector<uint32_t*> unused;
};

Cells& TheCells() {
  static Cells cells;
  return cells;
}

}  // namespace

Tracked::Tracked() {
  Cells& cells = TheCells();
  if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back(1));
  life.cell = cells.unused.back();
  life.generation = *life.cell;
  cells.unused.pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  // A second call, as from the destructor, must not list the cell twice, or two objects would
  // share it.
  if (!life.Alive()) return;
  auto* cell = const_cast<uint32_t*>(life.cell);
  ++*cell;
  TheCells().unused.push_back(cell);
}

std::string Tracked::Describe() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string full = name ? name.get() : mangled;
  // "kavit::Object" gives "Object"; without a colon, npos + 1 is 0 and the whole name stays.
  return full.substr(full.rfind(':') + 1);
}

void ThrowEmptyRef() { throw std::logic_error("used something that is not set or no longer exists"); }

// Call it only inside a catch block: the bare throw terminates otherwise.
void ReportThrown(const Tracked* owner) {
  const std::string name = owner ? owner->Describe() : "A callback";
  try {
    throw;
  } catch (const std::exception& error) {
    Log::ErrorOnce("{}: {}", name, error.what());
  } catch (...) {
    Log::ErrorOnce("{}: unknown exception", name);
  }
}

}  // namespace kavit
