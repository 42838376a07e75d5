#pragma once

#include <string>

namespace ledgra {

// A day of the calendar, as the system clock gives it or a test fixes it.
struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
};

// Today's date in the local time zone.
CalendarDate todayLocal();

// The date by the picture "mm/dd/yy": two digits each, the year's last two.
std::string datePicture(const CalendarDate& date);

}  // namespace ledgra
