#pragma once

#include <cstdint>

// Whom the responder acts on: only listed callers, or every caller not on the accept list.
enum class ResponseMode : std::uint8_t { AutoResponse = 0, Silent = 1 };
