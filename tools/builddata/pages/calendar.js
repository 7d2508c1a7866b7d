// Prints the Chinese calendar of the Gregorian years FIRST..LAST as JSON, computed by the npm
// package lunar-javascript (astronomical new moons and solar terms, Beijing time):
//
//   node calendar.js NODE_MODULES FIRST LAST
//
// [{"year":1984,"lunarYears":[{"from":"1-1","ganzhi":"癸亥","animal":"猪"},
//   {"from":"2-2","ganzhi":"甲子","animal":"鼠"}],
//   "days":[[month,day,weekday,lunarMonth,"月名","日名",monthDays,"节气",["节日"]],...]},...]
//
// lunarMonth is negative for a leap month; weekday 0 is Sunday; monthDays (29 or 30) is the
// length of the lunar month, given on its first day and 0 on the others.
'use strict';
const path = require('path');
const [modules, first, last] = process.argv.slice(2);
const { Solar, LunarMonth } = require(path.resolve(modules, 'lunar-javascript'));

const years = [];
for (let y = Number(first); y <= Number(last); ++y) {
  const days = [];
  const lunarYears = [];
  let day = Solar.fromYmd(y, 1, 1);
  while (day.getYear() === y) {
    const lunar = day.getLunar();
    const m = day.getMonth();
    const d = day.getDay();
    if (days.length === 0 || (lunar.getMonth() === 1 && lunar.getDay() === 1)) {
      lunarYears.push({
        from: `${m}-${d}`,
        ganzhi: lunar.getYearInGanZhi(),
        animal: lunar.getYearShengXiao(),
      });
    }
    const monthDays =
      lunar.getDay() === 1 ? LunarMonth.fromYm(lunar.getYear(), lunar.getMonth()).getDayCount() : 0;
    days.push([
      m, d, day.getWeek(), lunar.getMonth(), lunar.getMonthInChinese() + '月',
      lunar.getDayInChinese(), monthDays, lunar.getJieQi(), lunar.getFestivals(),
    ]);
    day = day.next(1);
  }
  years.push({ year: y, lunarYears, days });
}
process.stdout.write(JSON.stringify(years));
