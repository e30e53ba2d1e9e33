/*
 * Names the configuration fields for attribution and answers every start with a fixed
 * direct-install result, through a zero-delay timer of the listener.
 */
#include "online/analytics/attribution.h"

#include "engine/platform/json_record.h"

namespace kavit {

void AttributionSettings::Describe(JsonFields& field) { field("developerKey", developerKey)("storeId", storeId); }

void DirectInstall::Start(const AttributionSettings&, ConversionListener& listener) {
  const auto answer = [&listener] { listener.OnConversionDataSuccess(R"({"source":"direct install"})"); };
  listener.After(0, answer, TimeBase::Real);
}

}  // namespace kavit
