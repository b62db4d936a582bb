#pragma once

#include <QByteArrayView>

// The translation table, compiled into the library from translations.json:
// one JSON object whose members are the seven language codes, each a map from
// the English key to the text in that language.
namespace translations_g {
QByteArrayView translationsJson();
// One language's member (an object from English key to text); empty for a
// code the table does not have.
QByteArrayView languageJson(QByteArrayView code);
}
