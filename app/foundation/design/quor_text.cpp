// The text a control shows: a translated key or a literal.
#include "foundation/design/quorvia_ui_base.h"

QuorText::QuorText(const char *key) : source_(QString::fromUtf8(key)) {}

QuorText::QuorText(const QString &key) : source_(key) {}

QuorText::QuorText(const QString &key, const i18n::Params &params) : source_(key), params_(params) {}

QuorText QuorText::literal(const QString &text)
{
    QuorText result;
    result.source_ = text;
    result.literal_ = true;
    return result;
}

QString QuorText::resolve() const
{
    // Literals and empty text skip the lookup, so params_ has no effect on them.
    if (literal_ || source_.isEmpty())
        return source_;
    // Looked up anew on each call: the object keeps the key, not its translation.
    return i18n::t(source_, params_);
}
