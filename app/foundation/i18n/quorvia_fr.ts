<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Impossible d&apos;ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Votre session a pris fin. Les notifications de ce compte sont suspendues. Reconnectez-vous pour les réactiver.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Le délai de connexion pour l&apos;authentification a expiré. Vérifiez votre connexion ou votre VPN, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Impossible de se connecter au serveur d&apos;authentification. Vérifiez votre connexion ou votre VPN, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Impossible de se déconnecter. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Votre compte a été supprimé.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>En attente du trousseau du système…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>Le trousseau du système n’est pas disponible. Cette connexion ne sera pas mémorisée.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Comptes et régions</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Changer d&apos;espace</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Russie (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>International (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>La conversation source est indisponible ou vous n&apos;avez pas accès au projet.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Les miennes</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Discussions d&apos;équipe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Gérer dans le navigateur</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Suggérer une réponse</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Informations client</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>Suggestion IA</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>L&apos;espace de travail a changé. Rouvrez les modèles de réponse.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Impossible d&apos;enregistrer la langue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Connectez-vous à votre espace de travail pour continuer.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Connectez-vous avec votre compte professionnel. Demandez une invitation à votre administrateur.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Créer un espace dans le navigateur</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Réinitialiser votre mot de passe</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Envoyer le lien</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Si un compte existe, nous enverrons un lien de réinitialisation.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Confirmez votre adresse {email} pour recevoir les notifications par e-mail. Ouvrez le lien de notre e-mail&#xa0;; si vous ne le trouvez pas, vérifiez le dossier Spam.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Renvoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>J&apos;ai confirmé mon e-mail</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>Impossible de vérifier votre e-mail. Réessayez.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Un nouvel e-mail de confirmation a été mis en file d&apos;attente.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Votre e-mail n&apos;est pas encore confirmé. Ouvrez le lien dans votre e-mail.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Ouvrir Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Quitter Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Visiteur du site</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} a rejoint la conversation</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>Il y a %n min</numerusform>
            <numerusform>Il y a %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>en file d&apos;attente</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>envoi en cours</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>started</source>
        <translation>démarré</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>La file d&apos;envoi est pleine</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Impossible d&apos;enregistrer le message</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>La pièce jointe n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Impossible d&apos;envoyer la pièce jointe</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Les fichiers ne doivent pas dépasser 20 Mo</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Modèles de réponse</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Un peu d&apos;aide fait une grande différence.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Sélectionnez une conversation pour commencer à répondre.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Courrier de service</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Candidatures au programme gratuit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de connaissances</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia ne peut pas ouvrir son dossier de données</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia ne peut pas ouvrir son dossier de données : le disque est plein</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia ne peut pas ouvrir son dossier de données : accès refusé</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Cette conversation ne vous est plus accessible.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Aller au plus récent</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n nouveau message</numerusform>
            <numerusform>%n nouveaux messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Historique de la conversation</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>Le client écrit…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Le visiteur écrit…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Pas encore envoyé</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Écrivez une réponse…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Rechercher des conversations…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Retour à la boîte de réception</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Impossible de charger la boîte de réception</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Aucune conversation ne correspond à ce filtre.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Les nouvelles conversations clients apparaîtront ici.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Connectez votre site web dans l’espace web.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Client bloqué</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Note interne</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Écrivez une note privée…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Modification du message</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Un nouveau message rouvre cette conversation.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Mode de rédaction</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Choisir un modèle de réponse</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Envoi de la pièce jointe…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Retirer {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Outils de réponse</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Modèle de réponse</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter la note</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Traduire et envoyer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Ce canal est déconnecté. L&apos;historique de la conversation est en lecture seule.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Projet archivé · l’historique est en lecture seule.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Votre brouillon est conservé si vous revenez en arrière.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Retour à la réponse</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Envoyer l’original</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Intégration d’application</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Application web</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Votre brouillon est enregistré — appuyez sur Envoyer pour réessayer.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Choisissez une langue de réponse</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>La traduction est indisponible</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Vérifier la traduction</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>Le client recevra</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Photo ou capture d’écran</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Impossible de coller le média</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Jusqu’à 2 minutes. Écoutez avant d’envoyer.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Commencer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Écouter l’enregistrement</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Joindre l’enregistrement</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Impossible d’enregistrer l’audio. Vérifiez l’accès au micro.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Impossible de lire l’audio</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>La réponse est trop longue. Raccourcissez le brouillon avant d’insérer un modèle.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Nom ou /raccourci</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagés</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnels</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>Aucun modèle correspondant</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Modèle partagé</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Modèle personnel</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Variables inconnues</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valeurs manquantes</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Aperçu du modèle</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Objet sélectionné</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Sélectionnez un objet</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Impossible de résoudre les variables du modèle</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>L’aperçu n’envoie aucun message au client.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Insérer dans la réponse</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Note du client : bonne</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Note du client : mauvaise</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Sans objet</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>L’adresse de réponse est différente</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Questionnaire client</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Veuillez attendre la fin du téléversement des fichiers</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Reprendre la conversation</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Fermeture automatique en pause</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>En attente du client · fermeture dans %n min</numerusform>
            <numerusform>En attente du client · fermeture dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Rappels toutes les heures</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Rappel échu</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Rappel dans %n min</numerusform>
            <numerusform>Rappel dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Marquer comme en cours</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>Le client est sur le site</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>Le client a changé d’onglet</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>Le client a quitté le site</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Délai de réponse dépassé</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>En attente de réponse</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>Dans %n heure</numerusform>
            <numerusform>Dans %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Prochain jour ouvré</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Remettre dans la file</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Actions de contact à faire</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Rechercher des contacts</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Tous les projets</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Toutes les étapes</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Aucun contact ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Activez les contacts dans les paramètres du projet pour commencer à développer vos relations clients.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Charger plus</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Étape de la relation</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Tags séparés par des virgules</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Note privée sur la relation</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Prochaine action</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Que faut-il faire ?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Date et heure (heure de l’appareil)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>AAAA-MM-JJ HH:mm. Le rappel reste actif après la fermeture de la conversation.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>Dans une semaine</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Marquer l’action comme faite</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Pour lier une conversation, ouvrez les informations du client et choisissez ce contact.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Saisissez la date et l’heure au format AAAA-MM-JJ HH:mm</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Saisissez un nom et attribuez un responsable et une date à la prochaine action</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Membre de l’équipe indisponible</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Supprimer le contact ?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>Le contact et son rappel seront supprimés. L’historique des conversations sera conservé.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Dissocier la conversation ?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>L’historique de la conversation sera conservé.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Ouvrir le contact</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Lier un contact existant</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>Le contact a changé. Rechargez-le avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Contact introuvable</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Impossible de charger les contacts</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Impossible d’enregistrer le contact</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Choisissez un responsable ayant accès au projet</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>La conversation est déjà liée ou indisponible dans ce projet</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>Le canal est indisponible</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>La fenêtre de réponse est fermée ou le canal est indisponible. Choisissez un autre canal lié.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>L&apos;IA propose un brouillon. Vérifiez les sources avant d&apos;envoyer.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>Le service d&apos;IA n&apos;est pas configuré.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Source d&apos;acquisition</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Résultats des actions</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Toutes les conversations</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Analyse des diagnostics et recherche dans les sources du projet…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Données de l&apos;application</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Emplacement approximatif</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Approximatif, d&apos;après l&apos;IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Demandez à un administrateur d&apos;activer le copilote pour ce projet.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Navigateur / OS</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Contexte mis à jour</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>La conversation a changé. Actualisez la suggestion.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>Le copilote recherche dans les articles publiés et les conversations résolues du projet. Le texte anonymisé est traité par le fournisseur externe de recherche de connaissances.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copier l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Impossible de générer une réponse. Réessayez.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Impossible de charger les données de l&apos;application</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Impossible de charger le copilote</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Impossible d’ouvrir le lien</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Impossible d&apos;enregistrer les réglages du copilote</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Conversation en cours</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Données mises à jour à {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Analyse diagnostique</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Télécharger le rapport</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Activer le copilote pour ce projet</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>ID externe de la conversation</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Fichiers non analysés (diagnostics texte et JSON uniquement)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Première adresse IP</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Première visite</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Hypothèse · à vérifier</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>Géolocalisation IP par DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Insérer comme note</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>Le texte inséré reste un brouillon. Vous seul pouvez l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>Le lien n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>ID utilisateur MAX</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Réseau et emplacement</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>Aucun article à l&apos;appui trouvé.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>Aucune conversation à l&apos;appui trouvée.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Ouvrir l&apos;article</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Ouvrir la conversation</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Ouvrir dans l&apos;application</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Actions de l&apos;opérateur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Actualiser la suggestion</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Réponse au client</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Répondre à</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Conversation résolue</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>Le statut résolu ne confirme pas que la solution a fonctionné.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>La recherche sémantique est momentanément indisponible. Recherche par mots exacts.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Envoyer cette demande d&apos;action à l&apos;application connectée ?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Adresse d&apos;envoi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Conversation similaire</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Conversations similaires</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Source non fournie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Lien d&apos;abonnement</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>ID utilisateur Telegram</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>L&apos;index du projet est en préparation. Seules les sources disponibles sont utilisées.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>ID utilisateur VK</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>Le contexte du visiteur apparaîtra après sa prochaine visite du widget.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>ID utilisateur WWChat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Rechercher un modèle…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Enregistrez les modifications ou abandonnez ce brouillon.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Modifier le modèle de réponse</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Nouveau modèle de réponse</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Actualisez l’aperçu après avoir modifié le modèle.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Projet de l’aperçu</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Variables du projet</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Insérer une variable</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>S’applique à</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Tous les projets disponibles</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Projets sélectionnés</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Accès aux projets</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Supprimer le modèle de réponse ?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Texte de la réponse</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>L’opérateur peut modifier ce texte avant l’envoi.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Les valeurs sont renseignées lors de l’insertion du modèle dans une conversation.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Aucun modèle de réponse pour l’instant</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Choisissez un projet pour prévisualiser les variables.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Conversation client</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Rechercher un client</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>Aucune conversation disponible pour l’aperçu.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Variables renseignées</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Données récupérées à</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Choisissez un objet ou actualisez les données source.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Impossible de charger les variables du modèle</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Choisir un projet</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Saisissez un titre, le texte de la réponse (8000 octets au plus) et, si vous le souhaitez, un /raccourci</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Ce raccourci est déjà utilisé par un autre modèle</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Seul le propriétaire de l’espace de travail peut gérer les modèles partagés</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Choisissez tous les projets ou au moins un projet</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Ce modèle a changé. Rechargez avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Nom de l’opérateur</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Assistance à distance</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Demander le partage d’écran</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Ne pas fermer automatiquement</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Reprendre la fermeture automatique</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Déplacer vers le courrier de service</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Transférer des messages</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Copier le lien de la conversation</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Prendre la conversation</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Attribuer la conversation</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Bloquer le client</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Débloquer le client</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Actions de la conversation</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Les nouveaux messages et notifications sont désactivés</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Afficher la citation et la signature</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Masquer la citation et la signature</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduit</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Traduction envoyée</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Bloquer le client ?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Débloquer le client ?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Seuls les futurs messages seront reçus. Les messages ignorés auparavant n&apos;apparaîtront pas.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>Les nouveaux messages et pièces jointes de ce client n&apos;atteindront pas Quorvia. L&apos;historique sera conservé et la conversation sera résolue.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>S&apos;applique à cette connexion. Le client ne sera pas averti.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Langue de réponse</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Déplacer la correspondance ?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Toujours placer ici le courrier de {sender}</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Évaluations des clients</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Aucune évaluation client pour l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent} % positives · %n évaluation</numerusform>
            <numerusform>{percent} % positives · %n évaluations</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Seules les évaluations envoyées sont comptées</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Affichage des 50 dernières évaluations</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>Aucun projet</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Conversation fermée automatiquement</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} a bloqué le client</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} a débloqué le client</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Attribuée à {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} a résolu la conversation</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Conversation rouverte</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>Le client a bloqué le bot</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Accepté par Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Distribué</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Échec de la distribution par Meta</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Distribution par Meta non confirmée</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Envoi à Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Échec de la distribution de l’e-mail</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Envoi de l’e-mail non confirmé</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Envoi de l’e-mail…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Envoyé depuis {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Note interne · votre équipe uniquement</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Renvoyer l’e-mail</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Actions sur le message</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Modifier le message</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>L’envoi n’a pas pu être confirmé. Un nouvel essai peut envoyer l’e-mail en double.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Envoyer à nouveau</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Accepté par Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Échec de la distribution par Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Distribution par Telegram non confirmée</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Envoi à Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Accepté par Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Échec de la distribution par Avito</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Distribution par Avito non confirmée</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Envoi à Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Accepté par VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>Échec de la distribution par VK</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Distribution par VK non confirmée</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Envoi à VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Accepté par MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>Échec de la distribution par MAX</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Distribution par MAX non confirmée</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Envoi à MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Accepté par WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>Échec de la distribution par WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Distribution par WWChat non confirmée</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Envoi à WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Ouvrir l’image</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Relancer la transcription</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>La transcription vocale n’est pas disponible</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>Aucune parole détectée</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Transcription de la voix…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Téléchargement de la pièce jointe…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Impossible de télécharger la pièce jointe</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Impossible de lire le message vocal</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Résolue · un nouveau message rouvrira cette conversation.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n message sélectionné</numerusform>
            <numerusform>%n messages sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Annuler le transfert</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Envoyez une copie dans un chat d’équipe. Le client ne la verra pas.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Messages à transférer</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Transférer vers</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Rechercher un chat</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>Aucun chat trouvé</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat personnel</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Chat de groupe</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Commentaire (facultatif)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Les participants voient le contenu transféré. L’accès à la conversation d’origine suit les droits du projet.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Choisissez un chat</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Impossible de charger l’équipe</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>Agents IA · MCP</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Action terminée</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>Échec de l’action</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>URL du webhook d’actions</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Les actions sont enregistrées dans le journal d’activité.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Ajouter des notes internes</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Administration · administrateurs uniquement</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Activité des agents</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Tous les projets auxquels j’ai accès</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Une sélection vide inclut toutes les personnes ayant accès au projet.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Statistiques (administrateurs)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analyse les rapports Pellorand de la semaine dernière. Trouve les causes des échecs de connexion et propose des réponses.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Appliquer la conservation à tous les événements des projets ?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Qui me sont attribués</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>En attente du résultat de la source</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Vérifiez le résultat dans le système source</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Prendre l’événement</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Les formats de configuration des clients varient. Utilisez ce point d’accès avec une clé API Bearer ; OAuth n’est pas nécessaire.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copier la clé</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>Impossible de charger les paramètres MCP</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Impossible d’envoyer l’action. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Crée un projet, connecte ses canaux et dirige les demandes vers le groupe du support technique.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Créer une clé</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Créer la source</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>La création de projets et les modifications de tout l’espace de travail exigent l’accès à tous les projets.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Résumé quotidien</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Nombre de jours de conservation des événements. Zéro conserve tout l’historique.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Suppression et rotation des clés</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>E-mail, base de connaissances et paramètres</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Conservation des événements</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Sources d’événements</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Guide de l’API des événements</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Rappels en échec</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Masquer l’activité</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>J’ai enregistré la clé</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Notifications immédiates</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Y compris les futurs projets</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Intégrations, champs et webhooks</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>Serveur MCP</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Migration et configuration</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Couper les notifications</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Mes clés</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Nouvelle clé MCP</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Aucune clé MCP pour l’instant</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Aucune activité d’agent pour l’instant</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Aucune source d’événements pour l’instant</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>Aucun événement pour ces filtres</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Notifier en cas d’escalade</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Notifier lors du rétablissement</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Préréglage des autorisations</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Projets et connexions</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Lire les pièces jointes et les rapports de diagnostic</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Lire les conversations et les données clients</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Reçus en 24 heures</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Remplacer la clé</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Remplacer la clé de la source ?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Requiert une attention</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Révoquer la clé MCP</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Révoquer la clé</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Révoquer la clé de la source ?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Révoquée</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Routage, groupes et accès</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Enregistrez cette clé maintenant</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Enregistrez la clé de cette source maintenant</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Scénarios et modèles de réponse</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Sélectionnez une source d’événements</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Sélectionnez un opérateur</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Sélectionnez un projet</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Envoyer des réponses aux clients</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Envoyer un événement de test</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Envoi de l’action…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>L’autorisation d’envoi est accordée séparément. La lecture des rapports n’envoie rien aux clients.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Afficher l’activité</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Nom de la source</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Paramètres de la source</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>L’agent perdra immédiatement l’accès via cette clé.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>La clé est liée à votre compte et à votre espace de travail. Les agents n’accèdent qu’aux données qui vous sont permises.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Cette action sera envoyée au système source.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Cette clé n’est affichée qu’une fois. Conservez-la dans les paramètres de votre agent et ne la partagez pas dans des discussions ou du code source.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lus</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Exemple d’utilisation</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Visible par les groupes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Secret de signature du webhook</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>Ce que l’agent peut faire</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Clés de l’espace de travail</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 jours</translation>
    </message>
</context>
</TS>
