#pragma once

// The sign-in screen: region, e-mail and password of a work account, handed
// to the session's sign-in. Whether a sign-in runs and what went wrong belong
// to the session; the owner passes them in with setBusy() and setError()
// whenever they change. The screen holds only the form.

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>

class AuthLinkButton;
class AuthCard;
class QuorviaRegion;

class AuthScreen : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // register flag, e-mail, password, name, company. The texts go as typed.
    using SignIn =
        std::function<QCoro::Task<>(bool registerFlag, QString email, QString password, QString name, QString company)>;
    using RegionChange = std::function<QCoro::Task<>(const QuorviaRegion &region)>;
    // Shows a short message (an English key) in the snack bar.
    using ShowMessage = std::function<void(const QString &key)>;

    struct Callbacks
    {
        SignIn signIn;
        QuorAction forgotPassword;
        RegionChange changeRegion;
        // Saved accounts and regions; empty leaves that row disabled.
        QuorAction accounts;
        ShowMessage showMessage;
        // Opens a legal document ("terms" or "privacy") in the browser;
        // empty: the links do nothing.
        std::function<void(const QString &document)> openLegal;
    };

    static constexpr int kCardWidth = QuorMetrics::AuthScreen::kCardWidth;

    explicit AuthScreen(Callbacks callbacks, QWidget *parent = nullptr);

    // Where "Could not open browser" goes (the snack bar of the frame).
    void setShowMessage(ShowMessage showMessage) { callbacks_.showMessage = std::move(showMessage); }

    // Inputs of the owner.
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    // A sign-in failure or the session-ended notice; shown through
    // i18n::errorText. Empty hides the error line.
    void setError(const QString &error);
    QString error() const { return error_; }
    // What the sign-in waits for (an English key, "Waiting for the system
    // keychain…"), shown under the error line; empty hides it.
    void setStatus(const QString &status);
    QString status() const { return status_; }

    // Validates both fields and, when they pass and no sign-in runs, calls
    // the sign-in callback and waits for it. Never fails.
    QCoro::Task<> submit();

    bool passwordObscured() const { return obscured_; }
    // The address "Create a workspace in browser" opens.
    static QUrl registerAddress();

    QuorField *emailField() const { return email_; }
    QuorField *passwordField() const { return password_; }
    QuorSelect *regionSelect() const { return region_; }
    QuorButton *submitButton() const { return submit_; }
    QuorLabel *errorLine() const { return errorLine_; }

protected:
    void retranslate() override;

private:
    void startSubmit();
    void chooseRegion(const QVariant &code);
    void showCurrentRegion();
    void togglePassword();
    void openLegal(const QString &document);
    void createWorkspace();
    void render();

    Callbacks callbacks_;
    bool busy_ = false;
    bool obscured_ = true;
    QString error_;
    QString status_;

    AuthCard *page_;
    QuorSelect *region_;
    QuorField *email_;
    QuorField *password_;
    QuorButton *passwordToggle_;
    QuorLabel *errorLine_;
    QuorLabel *statusLine_;
    QuorButton *submit_;
    AuthLinkButton *forgot_;
    QuorNavItem *accounts_;
};

namespace auth_screen {
// The checks of the form: an empty text after trimming is "This field is
// required"; an e-mail must be one "@" between non-blank parts with a dot
// after it ("Enter a valid email"). Both return an English key or "".
QString requiredError(const QString &value);
QString emailError(const QString &value);
} // namespace auth_screen
