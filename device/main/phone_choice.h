#pragma once
// The phone the program runs on, as the command line chose it.

#include "device/main/options.h"
#include "device/phone/phone_back_end.h"

#include <memory>

std::unique_ptr<PhoneBackEnd> choosePhone(const Options& options, PhoneLogSink log);
