#include "testsupport/time_scale.h"

#include <cstdlib>

namespace bk::test {

unsigned ScaledMs(unsigned ms) {
  const char* value = std::getenv("BK_TEST_TIME_SCALE");
  const unsigned long factor = value != nullptr ? std::strtoul(value, nullptr, 10) : 1;
  return factor > 1 ? static_cast<unsigned>(ms * factor) : ms;
}

}  // namespace bk::test
