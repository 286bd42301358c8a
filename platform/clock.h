// The local date and time, for the run log's header.
#pragma once

namespace bk::platform {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime Now();

}  // namespace bk::platform
