/*
 * Gets today's local date and writes dates as month/day/year, two digits each.
 */
#include "tools/report/report_date.h"

#include <cstdio>
#include <ctime>

namespace ledgra {

CalendarDate todayLocal() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string datePicture(const CalendarDate& date) {
  char text[16];
  // Keeps the result within 0 to 99 for negative years too: -1 gives 99.
  const int year = ((date.year % 100) + 100) % 100;
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, year);
  return text;
}

}  // namespace ledgra
