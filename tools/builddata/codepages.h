#pragma once

#include <QString>

class QTextStream;

// The two code pages of the appendix that well-kept packages already hold:
//   dhqh.htm   international calling codes, from Google's libphonenumber metadata (npm package
//              google-libphonenumber, read through pages/phonecodes.js), with the Chinese names
//              of the countries and regions from Debian's iso-codes (ISO 3166-1, zh_CN);
//   huobi.htm  the currencies of ISO 4217 with their Chinese names, from iso-codes.
// Where a Chinese name of iso-codes is plainly wrong, or a region is not in ISO 3166-1, our own
// name stands in; codepages.cpp lists each with its reason.
struct CodePagesInput {
    QString scriptDir;   // the folder of phonecodes.js
    QString nodeModules; // the folder holding google-libphonenumber
    QString isoCodesDir; // iso-codes' json folder
    QString localeDir;   // the folder holding zh_CN/LC_MESSAGES/iso_*.mo
    QString fuluDir;
};

bool writeCodePages(const CodePagesInput &input, QTextStream &report, QString *error);
