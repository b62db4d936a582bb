<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Bitte warten…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Dieses Feld ist erforderlich</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Browser konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Bitte melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Ihre Sitzung wurde beendet. Benachrichtigungen für dieses Konto sind pausiert. Melden Sie sich erneut an, um sie fortzusetzen.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Zeitüberschreitung bei der Anmeldung. Überprüfen Sie Ihre Verbindung oder Ihr VPN und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Verbindung zum Anmeldeserver nicht möglich. Überprüfen Sie Ihre Verbindung oder Ihr VPN und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Abmelden fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Ihr Konto wurde gelöscht.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>Warten auf den Schlüsselbund des Systems…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>Der Schlüsselbund des Systems ist nicht verfügbar. Diese Anmeldung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Konten und Regionen</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Arbeitsbereich wechseln</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Russland (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>International (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>Das Ursprungsgespräch ist nicht verfügbar oder Sie haben keinen Zugriff auf das Projekt.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posteingang</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Meine</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Gespräche</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Team-Chats</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Im Browser verwalten</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Wird neu verbunden</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Antwort vorschlagen</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Kundeninformationen</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>KI-Vorschlag</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>Der Arbeitsbereich wurde gewechselt. Öffnen Sie die Antwortvorlagen erneut.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Sprache konnte nicht gespeichert werden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Melden Sie sich bei Ihrem Arbeitsbereich an, um fortzufahren.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Melden Sie sich mit Ihrem Arbeitskonto an. Bitten Sie Ihren Administrator um eine Einladung.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Arbeitsbereich im Browser erstellen</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Link senden</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Falls ein Konto existiert, senden wir einen Link zum Zurücksetzen.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Bestätigen Sie Ihre E-Mail-Adresse {email}, um E-Mail-Benachrichtigungen zu erhalten. Öffnen Sie den Link in unserer E-Mail; prüfen Sie den Spam-Ordner, falls Sie sie nicht finden.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>E-Mail erneut senden</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>Ich habe meine E-Mail bestätigt</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>E-Mail konnte nicht geprüft werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Eine neue Bestätigungs-E-Mail wurde in die Warteschlange gestellt.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Ihre E-Mail-Adresse ist noch nicht bestätigt. Öffnen Sie den Link in Ihrer E-Mail.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Quorvia öffnen</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Quorvia beenden</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Website-Besucher</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Besucher</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} ist dem Gespräch beigetreten</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>Vor %n Min.</numerusform>
            <numerusform>Vor %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ausstehend</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>in Warteschlange</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>wird gesendet</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>zugestellt</translation>
    </message>
    <message>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>Die Sendewarteschlange ist voll</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Nachricht konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>Anhang ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Anhang konnte nicht hochgeladen werden</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Dateien dürfen nicht größer als 20 MB sein</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Antwortvorlagen</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Ein wenig Hilfe bewirkt viel.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Wählen Sie ein Gespräch aus, um zu antworten.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Servicepost</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Anträge für das kostenlose Programm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeiten</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Arbeitszeiten des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Arbeitsbereich-Einstellungen</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>Das Widget nutzt diesen Zeitplan, um außerhalb der Arbeitszeiten Kontaktdaten zu erfassen. Projekte übernehmen ihn derzeit.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Hilfecenter</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Artikel und FAQ</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Wählen Sie ein Projekt, um seine Artikel, FAQ und sein Hilfecenter zu verwalten.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Antwortzeiten und Benachrichtigungen</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>Das SLA zählt die Arbeitszeit ab der ersten unbeantworteten Kundennachricht. Interne Notizen halten den Timer nicht an.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>E-Mail anbieten nach (Minuten)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Operator erinnern nach (Minuten)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Administrator alarmieren nach (Minuten)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Erinnerung wiederholen alle (Minuten)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>Die E-Mail-Abfrage gibt es nur in Website-Chats. Andere Kanäle erhalten SLA-Erinnerungen ohne E-Mail-Abfrage.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Prüfen Sie die Grenzen der Antwortzeiten</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Antworteinstellungen gespeichert</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia kann seinen Datenordner nicht öffnen</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia kann seinen Datenordner nicht öffnen: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia kann seinen Datenordner nicht öffnen: Zugriff verweigert</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Dieses Gespräch ist für Sie nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Zu den neuesten springen</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n neue Nachricht</numerusform>
            <numerusform>%n neue Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Gesprächsverlauf</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>Kunde schreibt…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Besucher schreibt…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Noch nicht gesendet</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Antwort schreiben…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Gespräche durchsuchen…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Zurück zum Posteingang</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Posteingang konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Keine Gespräche entsprechen diesem Filter.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Neue Kundengespräche erscheinen hier.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Verbinden Sie Ihre Website im Web-Kabinett.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Neues Gespräch</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Kunde blockiert</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Interne Notiz</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Private Notiz schreiben…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Eine neue Nachricht öffnet dieses Gespräch wieder.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Schreibmodus</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Antwortvorlage wählen</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Anhang wird hochgeladen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>{name} entfernen</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Antwortwerkzeuge</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Antwortvorlage</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Übersetzen und senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Dieser Kanal ist getrennt. Der Verlauf ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Archiviertes Projekt · der Verlauf ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Ihr Entwurf bleibt erhalten, wenn Sie zurückgehen.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Zurück zur Antwort</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Original senden</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>App-Integration</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Webanwendung</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Ihr Entwurf ist gespeichert — tippen Sie auf Senden, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Wählen Sie eine Antwortsprache</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>Übersetzung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Übersetzung prüfen</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>Der Kunde erhält</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Foto oder Screenshot</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Medien konnten nicht eingefügt werden</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Bis zu 2 Minuten. Vor dem Senden anhören.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Aufnahme anhören</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Aufnahme anhängen</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Audio konnte nicht aufgenommen werden. Prüfen Sie den Mikrofonzugriff.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Audio konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>Die Antwort ist zu lang. Kürzen Sie den Entwurf, bevor Sie eine Vorlage einfügen.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Name oder /Kürzel</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>Keine passenden Vorlagen</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Geteilte Vorlage</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Persönliche Vorlage</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Unbekannte Variablen</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Fehlende Werte</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Vorlagenvorschau</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Ausgewähltes Objekt</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Objekt auswählen</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Die Vorlagenvariablen konnten nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>Die Vorschau sendet keine Nachricht an den Kunden.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>In Antwort einfügen</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Kundenbewertung: gut</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Kundenbewertung: schlecht</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Kein Betreff</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>Antwortadresse weicht ab</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Kundenfragebogen</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Bitte warten Sie, bis die Dateien hochgeladen sind</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Gespräch übernehmen</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Automatisches Schließen pausiert</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>Warten auf Kunden · schließt in %n Min.</numerusform>
            <numerusform>Warten auf Kunden · schließt in %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>Warten auf Kunden · schließt in %n Stunde</numerusform>
            <numerusform>Warten auf Kunden · schließt in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>Warten auf Kunden · schließt in %n Tag</numerusform>
            <numerusform>Warten auf Kunden · schließt in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Erinnerungen stündlich</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Erinnerung fällig</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Erinnerung in %n Min.</numerusform>
            <numerusform>Erinnerung in %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Als in Bearbeitung markieren</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>Kunde ist auf der Website</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>Kunde hat den Tab gewechselt</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>Kunde hat die Website verlassen</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Antwortfrist überschritten</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>Wartet auf Antwort</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>In %n Stunde</numerusform>
            <numerusform>In %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Nächster Werktag</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Zurück in die Warteschlange</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Fällige Kontaktaktionen</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Kontakte suchen</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Alle Projekte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Alle Phasen</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Keine Kontakte entsprechen diesen Filtern.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Aktivieren Sie Kontakte in den Projekteinstellungen, um Kundenbeziehungen aufzubauen.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Beziehungsphase</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Verantwortliche Person</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Tags, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Private Notiz zur Beziehung</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Nächste Aktion</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Was ist zu tun?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Datum und Uhrzeit (Gerätezeit)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>JJJJ-MM-TT HH:mm. Die Erinnerung bleibt nach dem Schließen des Gesprächs bestehen.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>In einer Woche</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Aktion als erledigt markieren</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Um ein Gespräch zu verknüpfen, öffnen Sie die Kundeninformationen und wählen Sie diesen Kontakt.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Geben Sie Datum und Uhrzeit als JJJJ-MM-TT HH:mm ein</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Geben Sie einen Namen ein und legen Sie für die nächste Aktion eine verantwortliche Person und ein Datum fest</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Nicht verfügbares Teammitglied</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Kontakt löschen?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>Der Kontakt und seine Erinnerung werden entfernt. Der Gesprächsverlauf bleibt erhalten.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Verknüpfung des Gesprächs lösen?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>Der Gesprächsverlauf bleibt erhalten.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Kontakt öffnen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Vorhandenen Kontakt verknüpfen</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>Der Kontakt wurde geändert. Laden Sie ihn vor dem Speichern neu.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Kontakt nicht gefunden</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Kontakte konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Kontakt konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Wählen Sie eine verantwortliche Person mit Projektzugriff</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>Das Gespräch ist bereits verknüpft oder in diesem Projekt nicht verfügbar</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>Der Kanal ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>Das Antwortfenster ist geschlossen oder der Kanal ist nicht verfügbar. Wählen Sie einen anderen verknüpften Kanal.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>Die KI schlägt einen Entwurf vor. Prüfen Sie die Belege vor dem Senden.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>Der KI-Dienst ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Ergebnisse der Aktionen</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Alle Gespräche</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Diagnosen werden analysiert und Projektquellen durchsucht…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Ungefährer Standort</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Ungefähr, anhand der IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Bitten Sie einen Administrator, den Copilot für dieses Projekt zu aktivieren.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Browser / Betriebssystem</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Kontext aktualisiert</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>Das Gespräch hat sich geändert. Aktualisieren Sie den Vorschlag.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>Der Copilot durchsucht die veröffentlichten Artikel und gelösten Gespräche des Projekts. Bereinigter Text wird vom externen Anbieter der Wissenssuche verarbeitet.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>IP-Adresse kopieren</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Antwort konnte nicht erstellt werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Anwendungsdaten konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Copilot konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Copilot-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Aktuelles Gespräch</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Name des Kunden</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Daten aktualisiert um {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Diagnoseanalyse</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Bericht herunterladen</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Copilot für dieses Projekt aktivieren</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>Externe Gesprächs-ID</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Nicht analysierte Dateien (nur Text- und JSON-Diagnosen)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Erste IP-Adresse</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Erster Besuch</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Hypothese · muss geprüft werden</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>IP-Geolokalisierung von DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Als Notiz einfügen</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>Eingefügter Text bleibt ein Entwurf. Nur Sie können ihn senden.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>Link ist nicht verfügbar</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>MAX-Benutzer-ID</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Netzwerk und Standort</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>Keine passenden Artikel gefunden.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>Keine passenden Gespräche gefunden.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Artikel öffnen</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Gespräch öffnen</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>In der Anwendung öffnen</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Aktionen des Operators</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Vorschlag aktualisieren</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Antwort an den Kunden</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Antwort an</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Gelöstes Gespräch</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>Der Status „gelöst“ bestätigt keine erfolgreiche Lösung.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>Die semantische Suche ist vorübergehend nicht verfügbar. Es wird nach exakten Wörtern gesucht.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Diese Aktionsanfrage an die verbundene Anwendung senden?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Absendeadresse</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Ähnliches Gespräch</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Ähnliche Gespräche</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Keine Herkunft angegeben</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Abonnement-Link</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>Telegram-Benutzer-ID</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>Der Projektindex wird vorbereitet. Es werden nur verfügbare Quellen verwendet.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>VK-Benutzer-ID</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>Der Besucherkontext erscheint nach dem nächsten Besuch im Widget.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>WWChat-Benutzer-ID</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Vorlage suchen…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Speichern Sie die Änderungen oder verwerfen Sie diesen Entwurf.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Antwortvorlage bearbeiten</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Neue Antwortvorlage</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Aktualisieren Sie die Vorschau, nachdem Sie die Vorlage bearbeitet haben.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Projekt für die Vorschau</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Projektvariablen</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Variable einfügen</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Gilt für</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Alle verfügbaren Projekte</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Ausgewählte Projekte</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Projektzugriff</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Antwortvorlage löschen?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Antworttext</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>Der Operator kann diesen Text vor dem Senden bearbeiten.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Die Werte werden beim Einfügen der Vorlage in ein Gespräch ermittelt.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Noch keine Antwortvorlagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Wählen Sie ein Projekt, um die Variablen in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Kundengespräch</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Kunden suchen</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>Keine Gespräche für die Vorschau verfügbar.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Ausgefüllte Variablen</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Daten abgerufen um</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Wählen Sie ein Objekt oder aktualisieren Sie die Quelldaten.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Vorlagenvariablen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Projekt auswählen</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Geben Sie einen Titel, den Antworttext (bis zu 8000 Byte) und optional ein /Kürzel ein</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Dieses Kürzel wird bereits von einer anderen Vorlage verwendet</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Nur der Inhaber des Arbeitsbereichs kann gemeinsame Vorlagen verwalten</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Wählen Sie alle Projekte oder mindestens ein Projekt</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Diese Vorlage wurde geändert. Laden Sie sie vor dem Speichern neu.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>E-Mail des Kunden</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Name des Operators</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Fernunterstützung</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Bildschirmfreigabe anfragen</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Nicht automatisch schließen</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Automatisches Schließen fortsetzen</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>In Service-Mail verschieben</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Nachrichten weiterleiten</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Link zum Gespräch kopieren</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Gespräch annehmen</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Gespräch zuweisen</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Kunden blockieren</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Kunden entsperren</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Gesprächsaktionen</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Neue Nachrichten und Benachrichtigungen sind deaktiviert</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Zitat und Signatur anzeigen</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Zitat und Signatur ausblenden</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Übersetzt</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Übersetzung gesendet</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Kunden blockieren?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Kunden entsperren?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Nur künftige Nachrichten werden empfangen. Zuvor ignorierte Nachrichten erscheinen nicht.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>Neue Nachrichten und Anhänge dieses Kunden erreichen Quorvia nicht. Der Verlauf bleibt erhalten und das Gespräch wird gelöst.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Gilt für diese Verbindung. Der Kunde wird nicht benachrichtigt.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Antwortsprache</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Korrespondenz verschieben?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>E-Mails von {sender} immer hierher verschieben</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Kundenbewertungen</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Noch keine Kundenbewertungen</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent} % positiv · %n Bewertung</numerusform>
            <numerusform>{percent} % positiv · %n Bewertungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Nur abgegebene Bewertungen werden gezählt</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Die neuesten 50 Bewertungen werden angezeigt</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>Keine Projekte</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Gespräch automatisch geschlossen</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} hat den Kunden blockiert</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} hat den Kunden entsperrt</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Zugewiesen an {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} hat das Gespräch gelöst</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Gespräch wieder geöffnet</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>Der Kunde hat den Bot blockiert</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Von Meta angenommen</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Zustellung über Meta fehlgeschlagen</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Zustellung über Meta unbestätigt</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Wird an Meta gesendet…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>E-Mail-Zustellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>E-Mail-Versand unbestätigt</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>E-Mail wird gesendet…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Gesendet von {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Interne Notiz · nur Ihr Team</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>E-Mail erneut senden</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Nachrichtenaktionen</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>Der Versand konnte nicht bestätigt werden. Ein erneuter Versuch kann eine doppelte E-Mail zustellen.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Von Telegram angenommen</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Zustellung über Telegram fehlgeschlagen</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Zustellung über Telegram unbestätigt</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Wird an Telegram gesendet…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Von Avito angenommen</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Zustellung über Avito fehlgeschlagen</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Zustellung über Avito unbestätigt</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Wird an Avito gesendet…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Von VK angenommen</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>Zustellung über VK fehlgeschlagen</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Zustellung über VK unbestätigt</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Wird an VK gesendet…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Von MAX angenommen</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>Zustellung über MAX fehlgeschlagen</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Zustellung über MAX unbestätigt</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Wird an MAX gesendet…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Von WWChat angenommen</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>Zustellung über WWChat fehlgeschlagen</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Zustellung über WWChat unbestätigt</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Wird an WWChat gesendet…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Transkription wiederholen</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>Sprachtranskription ist nicht verfügbar</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>Keine Sprache erkannt</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Sprache wird transkribiert…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Anhang wird geladen…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Anhang konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Sprachnachricht konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Gelöst · eine neue Nachricht öffnet dieses Gespräch wieder.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n ausgewählte Nachricht</numerusform>
            <numerusform>%n ausgewählte Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Weiterleiten abbrechen</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Senden Sie eine Kopie in einen Team-Chat. Der Kunde sieht sie nicht.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Weiterzuleitende Nachrichten</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Chat suchen</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>Keine Chats gefunden</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Persönlicher Chat</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Kommentar (optional)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Teilnehmer sehen den weitergeleiteten Inhalt. Der Zugriff auf das Ursprungsgespräch folgt den Projektberechtigungen.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Chat auswählen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Team konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>Quorvia ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Eine neue Version von Quorvia ist bereit. Wählen Sie im Menü des Infobereichs „Neu starten und aktualisieren“, um sie jetzt zu installieren, oder sie wird beim nächsten Start von Quorvia installiert.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia kann während eines Anrufs oder einer Fernunterstützung nicht neu starten. Wählen Sie „Neu starten und aktualisieren“ erneut, wenn diese beendet sind.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia wurde mit der Paketverwaltung des Systems installiert, die es aktuell hält.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia konnte sich nicht aktualisieren. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Chats durchsuchen</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Wählen Sie einen Team-Chat</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Beginnen Sie ein Gespräch mit Ihrem Team</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Frühere Nachrichten laden</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Team-Chat nicht gefunden</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Nachrichten konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Anfang des Gesprächs</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Nachricht an das Team</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Neuer Team-Chat</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Chat-Teilnehmer</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Chat-Name</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Kollegen suchen</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Chat erstellen</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Geben Sie einen Chat-Namen ein</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Wählen Sie die Chat-Teilnehmer</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Nur der Ersteller des Chats oder ein Administrator kann die Teilnehmer ändern</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Aus einem Gespräch weitergeleitet</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>Kein Projektzugriff</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 Projekt</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Läuft ab: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Zurückgezogen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>Zustellung muss geprüft werden</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Nicht eingereiht</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Wählen Sie eine Entscheidung und geben Sie eine Begründung mit 3–2000 Zeichen ein</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Geben Sie gültige Limits ein</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Einschließlich neuer Projekte</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Nur ausgewählte Projekte</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Projekt suchen…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>Keine Projekte gefunden</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>Keine Projekte ausgewählt. Dieser Operator kann keine Gespräche sehen und keine Benachrichtigungen erhalten.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Gespräche und Benachrichtigungen sind auf zugängliche Projekte beschränkt.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Das Entziehen des Zugriffs gibt zugewiesene aktive Gespräche an die Warteschlange zurück.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Neuen Operator einladen</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>E-Mail des Operators</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Einladung senden</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Ihr Team</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Operatorgruppen</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Operator einladen</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Operatoren und Projektzugriff</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Teammitglieder</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Ausstehende Einladungen</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>Keine ausstehenden Einladungen.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Projektzugriff gespeichert.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Einladung widerrufen.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>Einladungs-E-Mail eingereiht.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Operatorgruppe</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Gruppen leiten Gespräche weiter. Der Projektzugriff wird separat geprüft.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Erstellen Sie Gruppen wie Manager, Berater oder technische Fachleute.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>{name} bearbeiten</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Plattformverwaltung</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Keine Anträge entsprechen diesem Filter.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Genehmigungslimits</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agenten</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Speicher (GB)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Monatliche KI-Credits</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Begründung der Entscheidung</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>Die Begründung ist für den Antragsteller sichtbar.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Antrag ansehen</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Antrag genehmigen?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Antrag ablehnen?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Entscheidung bestätigen</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Antragsteller</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Kostenloses Programm</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Website, Bot oder App</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>Über das Projekt</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Monetarisierungspläne</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Angeforderte Ressourcen</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Anfragen pro Monat</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Benachrichtigung des Inhabers</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>E-Mail zur Antragsbestätigung</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>Entscheidungs-E-Mail</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Ohne Monetarisierung</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Nicht kommerziell</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Entscheidungsverlauf</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>Sie können keinen Antrag aus Ihrem eigenen Arbeitsbereich prüfen</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>Das Projekt ist archiviert</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Mitglieder: %n</numerusform>
            <numerusform>Mitglieder: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Projektzugriff gespeichert. An die Warteschlange zurückgegebene Gespräche: %n</numerusform>
            <numerusform>Projektzugriff gespeichert. An die Warteschlange zurückgegebene Gespräche: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>Die Darstellung wird auf diesem Gerät gespeichert</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Persönliche Angaben und Einstellungen</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Name im Team</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Nur für Teammitglieder sichtbar</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Name für Kunden</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Wird in Nachrichten und im Bearbeiterstatus angezeigt</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>So sehen Kunden Sie</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Ihr öffentlicher Name wird auch im Gesprächsverlauf aktualisiert.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Übersetzungssprache</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Rechtliche Dokumente</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Erstattungs- und Kündigungsrichtlinie</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Benachrichtigungszeiten</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Push-Benachrichtigungen kommen nur während der Arbeitszeiten des Arbeitsbereichs und Ihrer persönlichen Benachrichtigungszeiten.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>KI-Agenten · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Kontoverwaltung</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>Dies kann nicht rückgängig gemacht werden. Ihr Profil, Ihre Sitzungen und Ihre Bearbeiternachrichten werden entfernt.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Arbeitsbereiche, die ebenfalls gelöscht werden:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Mir ist klar, dass diese Arbeitsbereiche und alle ihre Gespräche endgültig gelöscht werden.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Andere Arbeitsbereiche bleiben bestehen. Sicherungen verfallen innerhalb von 15 Tagen, Sicherheitsprotokolle innerhalb von 30 Tagen.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>E-Mail-Adresse bestätigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Namen müssen 1 bis 80 Zeichen ohne Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Geben Sie Ihre E-Mail-Adresse und Ihr aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Bitte bestätigen Sie das Löschen der aufgeführten Arbeitsbereiche</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Keine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Zeitplan einrichten</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Geben Sie eine gültige Zeitzone und Uhrzeiten im Format HH:MM ein</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Arbeitszeiten speichern</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Benachrichtigungszeiten speichern</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Zeitzonen suchen…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>Keine Zeitzonen gefunden</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>Die Zeitzonenliste des Systems fehlt, daher werden nur gängige Zeitzonen angeboten.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrad</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moskau</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Samara</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Jekaterinburg</translation>
    </message>
    <message>
        <source>Omsk</source>
        <translation>Omsk</translation>
    </message>
    <message>
        <source>Novosibirsk</source>
        <translation>Nowosibirsk</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Krasnojarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Jakutsk</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Wladiwostok</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Magadan</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Kamtschatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Ungültige Autorisierungsadresse</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Telegram-Benachrichtigungen</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>MAX-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Erhalten Sie Benachrichtigungen in Telegram, ohne die Quorvia-App zu installieren. Lesen Sie Kundennachrichten und Anhänge und antworten Sie direkt in Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Erhalten Sie Benachrichtigungen in MAX, ohne die Quorvia-App zu installieren. Lesen Sie Kundennachrichten und Anhänge und antworten Sie direkt in MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Telegram trennen</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>MAX trennen</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Telegram verbinden</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>MAX verbinden</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Öffnen Sie den Bot, tippen Sie auf Start und kehren Sie dann hierher zurück, um Ihr Telegram-Konto zu bestätigen.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Öffnen Sie den Bot, tippen Sie auf Start und kehren Sie dann hierher zurück, um Ihr MAX-Konto zu bestätigen.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Telegram-Konto</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>MAX-Konto</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Dieses Telegram-Konto bestätigen</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Dieses MAX-Konto bestätigen</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Telegram öffnen</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>MAX öffnen</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Ihr Projektzugriff und Ihre Benachrichtigungszeiten gelten. Senden Sie /stop im Bot oder trennen Sie hier, um die Benachrichtigungen zu beenden.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Telegram-Benachrichtigungen sind nicht eingerichtet</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>MAX-Benachrichtigungen sind nicht eingerichtet</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Tippen Sie unten auf „Telegram öffnen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Tippen Sie unten auf „MAX öffnen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Noch keine Benachrichtigungen</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Benachrichtigungen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Benachrichtigungen konnten nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>Kunde wartet auf eine Antwort</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>Besucher hat die Website verlassen</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Antwortzeit überschritten</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Aktionen für Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Benachrichtigungen der letzten 7 Tage</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>Vor %n Std.</numerusform>
            <numerusform>Vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Ungelesene Benachrichtigungen: %n</numerusform>
            <numerusform>Ungelesene Benachrichtigungen: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Eingehender Sprachanruf</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Anruf beendet</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Anruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Aufnahme unvollständig</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Anruf ablehnen</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Tastenkürzel: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Zum Anruf wechseln: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Der Anruf konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Abrechnung und Zahlungen</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Tarife</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Bezahlt bis {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Übergangszeit</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Über das Programm verfügbar</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Basistarif des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Aktueller Tarif</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Gewährte Limits</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Antragsprüfung</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n Agent</numerusform>
            <numerusform>%n Agenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n KI-Credit</numerusform>
            <numerusform>%n KI-Credits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n Lösung ist keinem Operator zugeordnet.</numerusform>
            <numerusform>%n Lösungen sind keinem Operator zugeordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} h</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Jährlich −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Kostenlos: Website, Telegram, WWChat und E-Mail-Weiterleitung.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Alle Kernfunktionen sind in den bezahlten Tarifen enthalten. KI-Pakete sind vorläufig.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Zusätzlicher Agent: {price}/Monat</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Projekt ohne Monetarisierung</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Nichtkommerzielles Projekt</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Alle Business-Funktionen 6 Monate kostenlos</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Alle Business-Funktionen ein Jahr kostenlos</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>Auf Antrag · Für das gewählte Projekt</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Jährlich abgerechnet: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>KI: Testpaket</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Unbegrenzte Gespräche</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Alle verfügbaren Kanäle</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Verlängern</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Über diesen Tarif</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Kostenloser Tarif · 3 Agenten</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>IHR BEZAHLTER TARIF</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Manuelle Verlängerung · Keine automatischen Abbuchungen</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Letzte Zahlung</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>{plan} verlängern</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Business-Funktionen</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Übergang bis {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Verfügbar bis {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business über das kostenlose Programm</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Alle Business-Funktionen sind in Ihrem kostenlosen Programm enthalten.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Business-Funktionen gelten nur für das genehmigte Projekt.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Die Programmvorteile bleiben neben Ihrem bezahlten Tarif verfügbar.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Wählen Sie vor Ende der Übergangszeit einen bezahlten Tarif.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Zahlungen sind noch nicht verfügbar. Ihr aktueller Zugang ändert sich nicht.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Startup-Programm</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>KI-Credits</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Tariflimits gelten für neue Ressourcen. KI-Credits sind vorläufig und werden nicht berechnet.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Nutzung nach Projekt</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Kostenlose Projektpakete werden separat erfasst.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Dateien aus Team-Chats zählen zum Speicher des Arbeitsbereichs. Weitergeleitete Dateien werden einmal gezählt.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>KI-Anfragen im Zeitraum</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>Dies sind Anfragen an den Anbieter einschließlich Wiederholungen, keine abrechenbaren Credits.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Zusätzliche Ressourcen</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>KI-Pakete und zusätzlicher Speicher sind verfügbar, sobald die Abrechnung startet.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>Automatisches Aufladen ist aus</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Normale Antworten funktionieren ohne KI-Credits.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Konditionen</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Anfragen</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Eingehende Übersetzungen</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Antwortvorschauen</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>KI-Vorschläge</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Antworten des KI-Beraters</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>KI-Antwortprüfungen</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Verlaufssuche</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Wissensaktualisierungen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Noch keine Verkäufe oder Zahlungseingänge</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Keine kommerzielle Tätigkeit</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Ich melde jeden Beginn einer Monetarisierung.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Antrag senden</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>Die Entscheidung erscheint hier nach der Prüfung.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>Dieses Projekt hat keine Verkäufe, bezahlten Tarife oder Zahlungseingänge.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>Dieses Projekt hat keine kommerzielle Tätigkeit.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Legen Sie vor dem Antrag ein Projekt an.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Antrag</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>Die Prüfung dauert bis zu 72 Stunden. Wir senden Ihnen das Ergebnis per E-Mail.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Ihr Antrag wartet auf Prüfung. Die Entscheidung erscheint hier.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Antrag zurückziehen</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Was Sie erhalten</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Alle Business-Funktionen</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Bis zu 15 Agenten</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Eigene Datei- und KI-Limits</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 Monate · Verlängerbar</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Ein Jahr · Verlängerbar</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>Das Programm gilt nur für das gewählte Projekt.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>Nach Verkaufsbeginn</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 Tage, um einen bezahlten Tarif zu wählen. Der Gesprächsverlauf bleibt erhalten.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Spenden ohne bezahlte Vorteile sind für nichtkommerzielle Projekte erlaubt.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Antragsverlauf</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Wählen Sie ein Projekt.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Fügen Sie einen Link zu Website, Bot oder App hinzu.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Geben Sie 10–4000 Zeichen ein.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Geben Sie 3–2000 Zeichen ein.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Geben Sie 1–10.000 Agenten an.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Geben Sie 0–10.000.000 Anfragen pro Monat an.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Bestätigen Sie beide Programmerklärungen.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Beleg ausgestellt</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Beleg von Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>Beleg erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>Beleg wird erstellt</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Abrechnung konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Prüfen Sie die Antragsfelder und Bestätigungen</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Antrag konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Diese Antragsanfrage wurde bereits verwendet</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Es gibt bereits einen offenen Antrag</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Zu viele Anträge. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>Der Antrag ist nicht mehr offen</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Website traffic, conversations and team performance</source>
        <translation>Website-Traffic, Gespräche und Teamleistung</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Analysen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Neue Gespräche</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Jetzt offen</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Aktuelle Warteschlange, unabhängig vom Zeitraum</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Im Zeitraum gelöst</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Erste Antwort · Median</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Gespräche pro Tag</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Website-Traffic</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Besuche enden nach 30 Minuten ohne erfasstes Ereignis. Besucher sind Näherungswerte und werden je Website getrennt gezählt.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Seitenaufrufe</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Website-Besucher</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Besuche mit geöffnetem Chat</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Besuche mit Nachricht</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Konversion Besuch zu Nachricht</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Neue Besucher: {new}; wiederkehrende: {returning}. Auf Basis des gespeicherten Verlaufs.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Weitere Traffic-Details</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Beliebte Seiten · Aufrufe</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Kampagnen · Besuche</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Websites · Aufrufe</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>Die Erfassung beginnt mit dem aktualisierten Widget. Blockierte Widgets und Datenschutz-Widersprüche sind ausgenommen. Traffic-Details werden 100 Tage aufbewahrt.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>Keine Website-Besuche in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>Nach Kanal</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>Keine Gespräche in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Automatische Nachrichten und interne Notizen zählen nicht zur Zeit bis zur ersten Antwort.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Jedes Gespräch wird pro Zeitraum einmal bei der Lösung gezählt. Die Antwortzeit schließt Zeiten außerhalb der Arbeitszeit ein.</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>WWChat</source>
        <translation>WWChat</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Telegram Mini App</source>
        <translation>Telegram Mini App</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Quellen und Einstiegsseiten</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Quelle → Projekt und Website → Einstiegsseite</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Quellen suchen</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Quellentyp</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Alle Quellentypen</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Verweis / Kampagne</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Zahlung / Anmeldung</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Innerhalb der Website</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Unbekannte Quelle</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Keine Besuche passen zu diesen Filtern.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Projekt / Website</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Einstiegsseite</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} von {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>{visits} Besuche · {converted} mit Nachricht</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Zahlungs- und Anmeldedomains werden nach Hostname gruppiert. Eine unbekannte Quelle kann einen direkten Besuch oder einen fehlenden Referrer bedeuten.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Aktion abgeschlossen</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>Webhook-URL für Aktionen</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Aktionen werden im Aktivitätsprotokoll erfasst.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Interne Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Verwaltung · nur Administratoren</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Agentenaktivität</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Alle mir zugänglichen Projekte</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Eine leere Auswahl umfasst alle mit Projektzugriff.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Analysen (Administratoren)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analysiere die Pellorand-Berichte der letzten Woche. Finde die Ursachen der Verbindungsfehler und schlage Antworten vor.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Aufbewahrung auf alle Projektereignisse anwenden?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Mir zugewiesen</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>Warten auf das Ergebnis der Quelle</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Ergebnis im Quellsystem prüfen</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Ereignis übernehmen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Die Konfigurationsformate der Clients unterscheiden sich. Verwenden Sie diesen Endpunkt mit einem Bearer-API-Schlüssel; OAuth ist nicht nötig.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>MCP-Einstellungen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Die Aktion konnte nicht gesendet werden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Lege ein Projekt an, verbinde seine Kanäle und leite Anfragen an die Gruppe des technischen Supports weiter.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Schlüssel erstellen</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Quelle erstellen</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>Das Anlegen von Projekten und Änderungen am ganzen Arbeitsbereich erfordern Zugriff auf alle Projekte.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Tägliche Zusammenfassung</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Tage, die Ereignisse aufbewahrt werden. Null behält den gesamten Verlauf.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Löschen und Schlüsselwechsel</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>E-Mail, Wissensdatenbank und Einstellungen</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Aufbewahrung der Ereignisse</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Ereignisquellen</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Leitfaden zur Ereignis-API</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Fehlgeschlagene Rückrufe</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Aktivität ausblenden</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>Ich habe den Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Sofortige Benachrichtigungen</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Einschließlich künftiger Projekte</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Integrationen, Felder und Webhooks</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>MCP-Server</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Migration und Einrichtung</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Benachrichtigungen stummschalten</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Meine Schlüssel</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Neuer MCP-Schlüssel</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Noch keine MCP-Schlüssel</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Noch keine Agentenaktivität</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Noch keine Ereignisquellen</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>Keine Ereignisse für diese Filter</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Bei Eskalation benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Bei Wiederherstellung benachrichtigen</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Berechtigungsvorlage</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Projekte und Verbindungen</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Anhänge und Diagnoseberichte lesen</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Gespräche und Kundendaten lesen</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>In 24 Stunden empfangen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Schlüssel ersetzen</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Schlüssel der Quelle ersetzen?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>MCP-Schlüssel widerrufen</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Schlüssel widerrufen</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Schlüssel der Quelle widerrufen?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Routing, Gruppen und Zugriff</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Speichern Sie diesen Schlüssel jetzt</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Speichern Sie den Schlüssel dieser Quelle jetzt</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Szenarien und Antwortvorlagen</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Wählen Sie eine Ereignisquelle</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Operator auswählen</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Projekt auswählen</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Antworten an Kunden senden</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Testereignis senden</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Aktion wird gesendet…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>Die Berechtigung zum Senden wird separat erteilt. Das Lesen von Berichten sendet nichts an Kunden.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Aktivität anzeigen</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Name der Quelle</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Einstellungen der Quelle</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>Der Agent verliert sofort den Zugriff über diesen Schlüssel.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>Der Schlüssel ist an Ihr Konto und Ihren Arbeitsbereich gebunden. Agenten erreichen nur Daten, die Ihnen erlaubt sind.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Diese Aktion wird an das Quellsystem gesendet.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Dieser Schlüssel wird nur einmal angezeigt. Bewahren Sie ihn in den Einstellungen Ihres Agenten auf und teilen Sie ihn nicht in Chats oder Quellcode.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Anwendungsbeispiel</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Sichtbar für Gruppen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Signaturgeheimnis des Webhooks</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>Was der Agent tun kann</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Schlüssel des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 Tage</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Entfernter Bildschirm</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Eigene Domain</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Verwenden Sie Ihre eigene Support-Adresse. Der Standardlink von Quorvia funktioniert weiterhin.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Speichern Sie das Hilfecenter, bevor Sie eine Domain verbinden</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Domain verbinden</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>DNS prüfen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>HTTPS wird eingerichtet</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>HTTPS erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>Warten auf DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Die eigene Domain konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>Der TXT-Eintrag zur Verifizierung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>Die Domain verweist noch nicht auf Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Diese Domain ist bereits mit einem anderen Hilfecenter verbunden</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>HTTPS konnte noch nicht eingerichtet werden. Prüfen Sie DNS und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>Die HTTPS-Einrichtung erfordert Aufmerksamkeit. Versuchen Sie es erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Hilfecenter öffnen</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Veröffentlichen Sie das Hilfecenter, damit diese Adresse erreichbar ist.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Fügen Sie diese DNS-Einträge bei Ihrem Domain-Anbieter hinzu. Behalten Sie beide Einträge nach der Verbindung bei.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>HTTPS wird nach der DNS-Prüfung automatisch eingerichtet und erneuert.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Eigene Domain trennen?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>Die Standardadresse von Quorvia und alle Artikel bleiben verfügbar.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Die Adressen von Logo und Datenschutzerklärung müssen mit https:// beginnen</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Speichern Sie Ihren Entwurf, bevor Sie die Seite verlassen.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Veröffentlichung aufheben</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Änderungen bleiben privat, bis Sie veröffentlichen.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Veröffentlichte Version</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Öffentliche Adresse</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Markenname</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Website-URL</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>Logo-URL</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>URL der Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Hauptfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Verwenden Sie HTTPS-Links</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Ersatzsprache</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Support-Chat anzeigen</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>Der Chat des Centers nutzt die Szenarien und den Operatorzugang dieses Projekts.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Inhaltssprache</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Fehlende Übersetzungen verwenden die Ersatzsprache.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Chat-Begrüßung</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Thementitel</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Thema hinzufügen</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Kein Thema</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Nur Text. HTTPS-Links sind anklickbar.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>FAQ hinzufügen</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Servicebenachrichtigungen außerhalb der Support-Warteschlange</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Postfach</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Wählen Sie ein Postfach, um seine Regeln zu verwalten</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>E-Mails durchsuchen</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Hier gibt es noch keine Service-E-Mails.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Wählen Sie eine E-Mail zum Lesen.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Gespräch erstellen</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Aus dem Archiv holen</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>Neue Verläufe dieses Absenders landen wegen des aktuellen Adresstyps oder der Regel weiterhin in den Service-E-Mails.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>E-Mail-Regeln</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Keine Zuweisung an Operatoren und keine Support-Benachrichtigungen.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Dieser Verlauf kommt in die Support-Warteschlange. Neue Antworten darin bleiben Support-Nachrichten.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Alle Postfächer</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>Passende neue E-Mails landen in den Service-E-Mails. Bestehende Verläufe behalten ihren Typ.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Wenn der Absender passt</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Genaue Adresse</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Absenderdomain</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Aktion: in die Service-E-Mails verschieben</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Regel speichern</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Bildschirm des Kunden</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Unterstützung beenden</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>Warten auf die Zustimmung des Kunden</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Bildschirmfreigabe wird verbunden…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Klicken Sie auf den Bildschirm, um Maus und Tastatur zu verwenden. Der Kunde kann die Unterstützung jederzeit beenden.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Nur Bildschirmansicht. Keine Aufzeichnung, keine Fernsteuerung.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Bildschirm zeigen</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Bitten Sie den Kunden um den Code, der in Quorvia Support angezeigt wird.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Verbindungscode</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Einladung gesendet</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Unterstützung im Chat anbieten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Bildschirmfreigabe konnte nicht angefragt werden</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Bildschirmfreigabe beendet</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Verbindung der Bildschirmfreigabe verloren</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Bildschirmfreigabe nicht verfügbar</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Fernunterstützung nicht verfügbar</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>Die Videowiedergabe ist auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Der Dienst ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
</context>
</TS>
