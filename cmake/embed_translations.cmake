# Turns the translation table's JSON source into a C++ source that holds it as
# one constant text. Run as: cmake -DINPUT=... -DOUTPUT=... -P embed_translations.cmake
file(READ "${INPUT}" json)
string(FIND "${json}" ")qvtr\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "translations.json contains the raw-string delimiter")
endif()
set(content "// Generated from app/foundation/translations.json. Do not edit.\n#include \"foundation/translations.h\"\n\nnamespace translations_g {\n\nnamespace {\nconstexpr char kJson[] = R\"qvtr(${json})qvtr\";\n}\n\nQByteArrayView translationsJson()\n{\n    return QByteArrayView(kJson, sizeof(kJson) - 1);\n}\n\n} // namespace translations_g\n")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
