/*
 * Lets an operator correct a translated reply before it is sent, and shows translated messages
 * with a switch back to the original. reviewTranslation() opens a TranslationPreview and waits for
 * it to close; the edited text comes back through result_, which send() alone fills, so an unset
 * result stands for each other way of closing. TranslatedMessageText holds both texts and builds a
 * fresh view for one of them whenever the choice changes. The language table serves the lookup of
 * names, the list of codes and the label over the editable translation.
 */
#include "customer/ui/conversation_translation.h"

#include "customer/ui/message_text_label.h"
#include "customer/ui/media_metrics.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_style.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace conversation_translation {

namespace {

struct LanguageName
{
    const char16_t *code;
    const char16_t *name;
};

// Both functions below read this table, so its row order is the order of the returned codes. The
// size must grow together with the rows: too small a size does not compile, while too large a one
// does and leaves null pointers at the end, which replyLanguageCodes() would return as an empty
// code.
constexpr std::array<LanguageName, 15> kLanguages{{
    {u"en", u"English"},
    {u"ru", u"Русский"},
    {u"es", u"Español"},
    {u"pt", u"Português"},
    {u"pt-BR", u"Português (Brasil)"},
    {u"fr", u"Français"},
    {u"de", u"Deutsch"},
    {u"it", u"Italiano"},
    {u"uk", u"Українська"},
    {u"tr", u"Türkçe"},
    {u"ar", u"العربية"},
    {u"zh", u"中文"},
    {u"ja", u"日本語"},
    {u"ko", u"한국어"},
    {u"hi", u"हिन्दी"},
}};

} // namespace

QString messageLanguageName(const QString &code)
{
    // The whole code is compared, so "pt-BR" passes the earlier "pt" row and stops at its own,
    // while "pt-PT" matches no row and comes back as it is.
    for (const LanguageName &language : kLanguages) {
        if (code == QStringView(language.code))
            return QString::fromUtf16(language.name);
    }
    return code;
}

QStringList replyLanguageCodes()
{
    QStringList codes;
    codes.reserve(int(kLanguages.size()));
    for (const LanguageName &language : kLanguages)
        codes.append(QString::fromUtf16(language.code));
    return codes;
}

QCoro::Task<std::optional<QString>> reviewTranslation(QPointer<QWidget> over, QString text, QString translation,
                                                      QString language)
{
    // The pointer is also null once its widget has been destroyed; the active window then takes
    // its place. The top-level window becomes the dialog's parent, not the widget that was passed
    // in.
    QWidget *window = over ? over->window() : QApplication::activeWindow();
    if (!window)
        co_return std::nullopt;
    auto *dialog = new TranslationPreview(text, translation, language, window);
    // The dialog is captured as a raw pointer, so this may be called only while it still exists.
    std::function<std::optional<QString>()> choice = [dialog] { return dialog->result(); };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return co_await std::move(chosen);
}

} // namespace conversation_translation

TranslationPreview::TranslationPreview(const QString &text, const QString &translation, const QString &language,
                                       QWidget *parent)
    : QuorDialog("Review translation", parent)
    , language_(language)
{
    setObjectName(QStringLiteral("translation-preview"));
    setMaxWidth(MediaMetrics::kDialogMaxWidth);
    setOnClose([this] { reject(); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *caption = new QuorLabel("Your reply", QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, body);
    caption->setObjectName(QStringLiteral("translation-preview-caption"));
    column->addWidget(caption);
    column->addSpacing(MediaMetrics::kCaptionGap);

    // The operator's own words, shown as written and never as rich text.
    reply_ = new QLabel(body);
    reply_->setObjectName(QStringLiteral("translation-preview-reply"));
    reply_->setTextFormat(Qt::PlainText);
    reply_->setWordWrap(true);
    reply_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the interaction flags: for selectable text Qt sets the label's focus policy to
    // click only, and this widens it so that Tab reaches the text too.
    reply_->setFocusPolicy(Qt::StrongFocus);
    reply_->setFont(quorvia_style::font(QuorMetrics::kBodyTextSize));
    reply_->setText(text);
    column->addWidget(reply_);
    column->addSpacing(MediaMetrics::kBlockGap);

    field_ = new QuorField(QuorText(), body);
    field_->setObjectName(QStringLiteral("translation-preview-field"));
    field_->setLines(MediaMetrics::kReviewMinLines, MediaMetrics::kReviewMaxLines);
    field_->setMaxLength(conversation_translation::kMaxTranslationLength);
    // The starting text is cut to the same limit as typing: a translation of 8500 UTF-16 units
    // loses its last 500.
    field_->setText(translation.left(conversation_translation::kMaxTranslationLength));
    // Connected after the starting text is set, because edited() uses send_, which is still null
    // at this point. The constructor calls edited() itself once the buttons exist.
    field_->setOnChanged([this](const QString &) { edited(); });
    column->addWidget(field_);
    setBody(body);

    back_ = new QuorButton("Back to reply", QuorButtonKind::secondary, [this] { reject(); });
    back_->setObjectName(QStringLiteral("translation-preview-back"));
    send_ = new QuorButton("Send", QuorButtonKind::primary);
    send_->setObjectName(QStringLiteral("translation-preview-send"));
    setActions({back_, send_});

    retranslate();
    edited();
    if (QPlainTextEdit *editor = field_->textEdit())
        editor->setFocus();
}

// The label joins a translated phrase with the language's own name into one finished string, so it
// has to be built again when the interface language changes. For "de" in an English interface it
// reads "Customer will receive · Deutsch".
void TranslationPreview::retranslate()
{
    QuorDialog::retranslate();
    if (field_) {
        field_->setLabel(QuorText::literal(i18n::t("Customer will receive") + QStringLiteral(" · ")
                                           + conversation_translation::messageLanguageName(language_)));
    }
}

// The Send button is switched by giving it an action or taking it away. Comparing with hasAction()
// means the action is replaced only when the text turns blank or stops being blank: going from "a"
// to "ab" changes nothing, going from "a" to a single space removes it.
void TranslationPreview::edited()
{
    const bool sendable = !field_->text().trimmed().isEmpty();
    if (sendable != send_->hasAction())
        send_->setOnPressed(sendable ? QuorAction([this] { send(); }) : QuorAction());
}

void TranslationPreview::send()
{
    const QString text = field_->text().trimmed();
    if (text.isEmpty())
        return;
    // Stored before accept(), so that whoever reads result() when the dialog closes already finds
    // the text.
    result_ = text;
    accept();
}

TranslatedMessageText::TranslatedMessageText(QString original, QString translation, QString caption, Render renderText,
                                             QWidget *parent)
    : QWidget(parent)
    , original_(std::move(original))
    , translation_(std::move(translation))
    , render_(std::move(renderText))
{
    setObjectName(QStringLiteral("translatedMessageText"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(MediaMetrics::kCaptionGap);
    auto *row = new QWidget(this);
    auto *flow = new QuorFlowLayout(row, MediaMetrics::kCaptionGap);
    flow->setContentsMargins(0, 0, 0, 0);
    caption_ = new QuorLabel(QuorText::literal(caption), QuorMetrics::kCaptionTextSize, QFont::Normal,
                             QuorColorRole::muted, row);
    caption_->setObjectName(QStringLiteral("translatedMessageCaption"));
    flow->addWidget(caption_);
    toggle_ = new QuorButton(
        QuorText(), QuorButtonKind::quiet, [this] { setShowsOriginal(!originalShown_); }, row);
    toggle_->setObjectName(QStringLiteral("translatedMessageToggle"));
    toggle_->labelWidget()->setTextSize(QuorMetrics::kCaptionTextSize);
    flow->addWidget(toggle_);
    column_->addWidget(row);
    // Comes last because render() puts the message above the row made here and sets the label of
    // toggle_, which has no value until then.
    render();
}

QString TranslatedMessageText::toggleKey(bool showsOriginal)
{
    return showsOriginal ? QStringLiteral("Translation") : QStringLiteral("Original");
}

// Asking for the text already shown keeps the current view, and with it any selection inside; only
// a real change rebuilds it.
void TranslatedMessageText::setShowsOriginal(bool original)
{
    if (original == originalShown_)
        return;
    originalShown_ = original;
    render();
}

void TranslatedMessageText::render()
{
    // Asked before the old view is hidden, since hiding a widget takes the focus away from it.
    // With no focus widget the answer is false.
    const bool focused = content_ && content_->isAncestorOf(QApplication::focusWidget());
    if (content_) {
        column_->removeWidget(content_);
        content_->hide();
        // Deletion waits for the event loop, so the old view is first taken out of the layout and
        // hidden; otherwise both texts could be seen together for a moment.
        content_->deleteLater();
        content_ = nullptr;
    }
    const QString text = shownText();
    // The callback may be empty or return null; either way a plain MessageTextLabel shows the
    // text, so content_ is set from here on.
    content_ = render_ ? render_(text, this) : nullptr;
    if (!content_) {
        auto *plain = new MessageTextLabel(this);
        plain->setMessageText(text);
        content_ = plain;
    }
    // Makes this widget the owner even if the callback ignored the parent it was given. Qt hides a
    // widget whose parent changes, which is why show() follows.
    content_->setParent(this);
    column_->insertWidget(0, content_);
    content_->show();
    // Focus that was inside the replaced view goes to the switch, which survives each rebuild, so
    // keyboard users keep their place.
    if (focused)
        toggle_->setFocus();
    toggle_->setLabel(toggleKey(originalShown_));
}

// Only the switch depends on the interface language here. The message view is left alone, so a
// selection in it is kept.
void TranslatedMessageText::retranslate()
{
    toggle_->setLabel(toggleKey(originalShown_));
}
