#pragma once

#include "decodetext.h"

#include <QString>

// The secrets the data is built with. Each can be overridden from the environment so that a
// differently keyed data.db can be used; the values are never logged or shown.
//
//   YANLAN_DB_PASSWORD   the database password
//   YANLAN_ZI_KEYS       the character table's key pair, "low,high" (decimal or 0x.. hex)
//   YANLAN_CI_KEYS       the word table's key pair
//
// And the maker's home page, YANLAN_HOME_PAGE: the address the launcher's link opens and the
// character window shows under the product name. Empty (the default) means there is none, and
// neither of them shows anything.
namespace Settings
{
QString databasePassword();
QString homePage();
KeyPair characterKeys();
KeyPair wordKeys();

// Parses "low,high"; returns false when the text is not two numbers in 0..255.
bool parseKeyPair(const QString &text, KeyPair *out);
} // namespace Settings
