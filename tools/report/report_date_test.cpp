/*
 * Checks the two-digit date picture against fixed dates, then checks that the clock's date falls
 * within calendar ranges.
 */
#include "tools/report/report_date.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(ReportDate, PictureIsTwoDigitsEach) {
  // The year 2105 must give "05": only the year modulo 100 is printed, so the century is lost.
  const std::pair<CalendarDate, const char*> cases[] = {
      {{2024, 3, 5}, "03/05/24"},
      {{1999, 12, 31}, "12/31/99"},
      {{2000, 1, 1}, "01/01/00"},
      {{2105, 10, 9}, "10/09/05"},
  };
  for (const auto& [date, picture] : cases) EXPECT_EQ(datePicture(date), picture);
}

TEST(ReportDate, TodayIsAPlausibleDate) {
  const CalendarDate today = todayLocal();
  EXPECT_GE(today.year, 2024);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
}

}  // namespace
}  // namespace ledgra
