#pragma once
// The number the lists match a GNOME Calls call by: a cellular call's Id as it
// stands; a SIP call's user part (sip:+48501234567@host;user=phone gives
// +48501234567), so that SIP callers match the same lists. An empty result is a
// withheld caller.

#include <string>
#include <string_view>

std::string callNumber(std::string_view protocol, std::string_view id);
