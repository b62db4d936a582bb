#pragma once

#include <QSet>
#include <QString>

// The translation catalogues. Each language has a Qt Linguist source beside
// this file, quorvia_<code>.ts ("pt_BR" for "pt-BR"), keyed by the English
// texts in the one context "Quorvia"; a text with a {count} is a plural
// message whose forms write the count as %n. lrelease compiles the sources
// into .qm catalogues; both are embedded in the library as resources.
namespace translations {

inline constexpr char kContext[] = "Quorvia";

// ":/i18n/quorvia_ru.qm": the compiled catalogue QTranslator loads.
QString cataloguePath(const QString &code);
// ":/i18n/source/quorvia_ru.ts": the catalogue's source.
QString sourcePath(const QString &code);

// Every translation of a language's source, each plural form on its own
// (as written, with %n); nothing for a language without a source.
QSet<QString> sourceTexts(const QString &code);

} // namespace translations
