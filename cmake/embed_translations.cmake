# Turns the translation table's JSON source into a C++ source that holds it as
# constant texts: the whole table, and each language's member on its own so
# that start-up reads only the languages it needs.
# Run as: cmake -DINPUT=... -DOUTPUT=... -P embed_translations.cmake
file(READ "${INPUT}" json)
set(delimiter ")qvtr\"")
string(FIND "${json}" "${delimiter}" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "translations.json contains the raw-string delimiter")
endif()

string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(constants "")
set(lookups "")
foreach(index RANGE ${last})
  string(JSON code MEMBER "${json}" ${index})
  string(JSON rows GET "${json}" "${code}")
  string(FIND "${rows}" "${delimiter}" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "translations.json contains the raw-string delimiter")
  endif()
  string(APPEND constants "constexpr char kLanguage${index}[] = R\"qvtr(${rows})qvtr\";\n")
  string(APPEND lookups "    if (code == \"${code}\")\n        return QByteArrayView(kLanguage${index}, sizeof(kLanguage${index}) - 1);\n")
endforeach()

set(content "// Generated from app/foundation/i18n/translations.json. Do not edit.
#include \"foundation/i18n/translations.h\"

namespace translations_g {

namespace {
constexpr char kJson[] = R\"qvtr(${json})qvtr\";
${constants}}

QByteArrayView translationsJson()
{
    return QByteArrayView(kJson, sizeof(kJson) - 1);
}

QByteArrayView languageJson(QByteArrayView code)
{
${lookups}    return {};
}

} // namespace translations_g
")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
