/*
 * Builds the chosen phone and hands it the log sink; the caller owns the result.
 */
#include "device/main/phone_choice.h"

#include "device/modem/modem_phone.h"
#include "device/phone/simulated_phone.h"

#include <utility>

std::unique_ptr<PhoneBackEnd> choosePhone(const Options& options, PhoneLogSink log) {
  switch (options.phone) {
    case PhoneKind::Simulated: return std::make_unique<SimulatedPhone>(std::move(log));
    case PhoneKind::Modem: return std::make_unique<ModemPhone>(ModemSettings{"", options.modemId}, std::move(log));
  }
  // Reached only by a value outside the enumerators.
  return nullptr;
}
