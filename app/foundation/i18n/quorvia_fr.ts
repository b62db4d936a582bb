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
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Heures d’ouverture</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Heures d’ouverture de l’espace de travail</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Paramètres de l’espace de travail</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>Le widget utilise cet horaire pour recueillir des coordonnées en dehors des heures d’ouverture. Les projets en héritent actuellement.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Centre d’aide</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Articles et FAQ</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Choisissez un projet pour gérer ses articles, sa FAQ et son centre d’aide.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Délais de réponse et notifications</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>Le SLA compte le temps de travail à partir du premier message client sans réponse. Les notes internes n’arrêtent pas le minuteur.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Proposer l’e-mail après (minutes)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Rappeler l’opérateur après (minutes)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Alerter l’administrateur après (minutes)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Répéter le rappel toutes les (minutes)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>La collecte d’e-mail n’est proposée que dans les chats du site. Les autres canaux reçoivent les rappels SLA sans demande d’e-mail.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Vérifiez les limites des délais de réponse</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Paramètres de réponse enregistrés</translation>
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
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>En attente du client · fermeture dans %n heure</numerusform>
            <numerusform>En attente du client · fermeture dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>En attente du client · fermeture dans %n jour</numerusform>
            <numerusform>En attente du client · fermeture dans %n jours</numerusform>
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
        <source>Quorvia is up to date.</source>
        <translation>Quorvia est à jour.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Une nouvelle version de Quorvia est prête. Choisissez « Redémarrer pour mettre à jour » dans le menu de la zone de notification pour l&apos;installer maintenant, ou elle sera installée au prochain démarrage de Quorvia.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia ne peut pas redémarrer pendant un appel ou une assistance à distance. Choisissez à nouveau « Redémarrer pour mettre à jour » une fois ceux-ci terminés.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia a été installé avec le gestionnaire de paquets du système, qui le tient à jour.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia n&apos;a pas pu se mettre à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Nouveau chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Rechercher des chats</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Sélectionnez un chat d’équipe</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Démarrez une conversation avec votre équipe</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Charger les messages précédents</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Chat d’équipe introuvable</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Impossible de charger les messages</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Début de la conversation</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Message à l’équipe</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Nouveau chat d’équipe</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Participants du chat</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Nom du chat</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Trouver un collègue</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Créer le chat</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Saisissez un nom de chat</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Choisissez les participants du chat</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Seul le créateur du chat ou un administrateur peut modifier les participants</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Transféré depuis une conversation</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Retirer la pièce jointe</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>Aucun accès aux projets</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projet</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Expire le : {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>En attente d’examen</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approuvée</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Retirée</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En file d’attente</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>La remise doit être vérifiée</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Non mis en file</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Choisissez une décision et saisissez un motif de 3 à 2000 caractères</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Saisissez des limites valides</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Y compris les nouveaux projets</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Projets sélectionnés uniquement</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Trouver un projet…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>Aucun projet trouvé</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>Aucun projet sélectionné. Cet opérateur ne pourra ni voir les conversations ni recevoir de notifications.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Les conversations et les notifications sont limitées aux projets accessibles.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Retirer l’accès renvoie les conversations actives attribuées dans la file.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Inviter un nouvel opérateur</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>E-mail de l’opérateur</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Envoyer l’invitation</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Votre équipe</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Groupes d’opérateurs</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Inviter un opérateur</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Opérateurs et accès aux projets</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Membres de l’équipe</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Invitations en attente</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>Aucune invitation en attente.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Accès aux projets enregistré.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Invitation révoquée.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>E-mail d’invitation mis en file d’attente.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Groupe d’opérateurs</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Les groupes orientent les conversations. L’accès aux projets est vérifié séparément.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Créez des groupes comme Managers, Consultants ou Spécialistes techniques.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>Modifier {name}</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Administration de la plateforme</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Aucune demande ne correspond à ce filtre.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Limites d’approbation</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Stockage (Go)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Crédits IA mensuels</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Motif de la décision</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>Le demandeur verra le motif.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Voir la demande</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Approuver la demande ?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Refuser la demande ?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Confirmer la décision</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Demandeur</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Programme gratuit</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Site, bot ou application</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>À propos du projet</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Projets de monétisation</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Ressources demandées</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Demandes par mois</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Notification au propriétaire</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>E-mail d’accusé de réception</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>E-mail de décision</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Sans monétisation</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Non commercial</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Historique des décisions</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>Vous ne pouvez pas examiner une demande de votre propre espace de travail</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>Le projet est archivé</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Membres : %n</numerusform>
            <numerusform>Membres : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Accès aux projets enregistré. Conversations renvoyées dans la file : %n</numerusform>
            <numerusform>Accès aux projets enregistré. Conversations renvoyées dans la file : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>L’apparence est enregistrée sur cet appareil</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Informations personnelles et préférences</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom dans l’équipe</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Visible uniquement par vos coéquipiers</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Nom pour les clients</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Affiché dans les messages et le statut de l’opérateur</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>Comment les clients vous voient</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Votre nom public est aussi mis à jour dans l’historique des conversations.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Langue de traduction</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Documents juridiques</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Politique de remboursement et d’annulation</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Heures de notification</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Les notifications push ne sont envoyées que pendant les heures d’ouverture de l’espace de travail et vos heures de notification personnelles.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>Agents IA · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Gestion du compte</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>Cette action est irréversible. Votre profil, vos sessions et vos messages d’opérateur seront supprimés.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Espaces de travail qui seront aussi supprimés :</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Je comprends que ces espaces de travail et toutes leurs conversations seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Les autres espaces de travail restent. Les sauvegardes expirent sous 15 jours, les journaux de sécurité sous 30 jours.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirmez votre e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Les noms doivent contenir de 1 à 80 caractères, sans caractères de contrôle</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Saisissez votre e-mail et votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Veuillez confirmer la suppression des espaces de travail listés</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Aucune modification non enregistrée</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Configurer l’horaire</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Saisissez un fuseau horaire valide et des heures au format HH:MM</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Enregistrer les heures d’ouverture</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Enregistrer les heures de notification</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Rechercher un fuseau horaire…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>Aucun fuseau horaire trouvé</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>La liste des fuseaux horaires du système est absente : seuls les fuseaux courants sont proposés.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrad</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moscou</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Samara</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Iekaterinbourg</translation>
    </message>
    <message>
        <source>Omsk</source>
        <translation>Omsk</translation>
    </message>
    <message>
        <source>Novosibirsk</source>
        <translation>Novossibirsk</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Krasnoïarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkoutsk</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Iakoutsk</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Magadan</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Kamtchatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Adresse d’autorisation non valide</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Notifications Telegram</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>Notifications MAX</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Recevez les notifications dans Telegram sans installer l’application Quorvia. Lisez les messages et pièces jointes des clients et répondez directement dans Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Recevez les notifications dans MAX sans installer l’application Quorvia. Lisez les messages et pièces jointes des clients et répondez directement dans MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Déconnecter Telegram</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>Déconnecter MAX</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Connecter Telegram</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>Connecter MAX</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Ouvrez le bot, appuyez sur Démarrer, puis revenez ici pour confirmer votre compte Telegram.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Ouvrez le bot, appuyez sur Démarrer, puis revenez ici pour confirmer votre compte MAX.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Compte Telegram</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>Compte MAX</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Confirmer ce compte Telegram</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Confirmer ce compte MAX</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Ouvrir Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Ouvrir MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Votre accès aux projets et vos heures de notification s’appliquent. Utilisez /stop dans le bot ou déconnectez-vous ici pour arrêter les notifications.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Les notifications Telegram ne sont pas configurées</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>Les notifications MAX ne sont pas configurées</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Appuyez sur Ouvrir Telegram ci-dessous pour continuer.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Appuyez sur Ouvrir MAX ci-dessous pour continuer.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Aucune notification pour l’instant</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Impossible de charger les notifications</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Impossible de mettre à jour les notifications</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>Le client attend une réponse</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>Le visiteur a quitté le site</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Délai de réponse dépassé</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Actions des notifications</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Notifications des 7 derniers jours</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>Il y a %n h</numerusform>
            <numerusform>Il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Notifications non lues : %n</numerusform>
            <numerusform>Notifications non lues : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Appel vocal entrant</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Échec de l’appel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Enregistrement incomplet</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Refuser l’appel</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Raccourci : {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Aller à l’appel : {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Impossible de connecter l’appel</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Facturation et paiements</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Offres</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Payé jusqu’au {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Période de transition</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Disponible via le programme</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Offre de base de l’espace</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Offre actuelle</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Limites accordées</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Examen des candidatures</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n agent</numerusform>
            <numerusform>%n agents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n crédit IA</numerusform>
            <numerusform>%n crédits IA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n résolution n’est attribuée à aucun opérateur.</numerusform>
            <numerusform>%n résolutions ne sont attribuées à aucun opérateur.</numerusform>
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
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} h</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Annuel −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Gratuit : site web, Telegram, WWChat et transfert d’e-mails.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Toutes les fonctions essentielles sont incluses dans les offres payantes. Les packs IA sont provisoires.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Agent supplémentaire : {price}/mois</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Projet sans monétisation</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Projet non commercial</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Toutes les fonctions Business gratuites pendant 6 mois</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Toutes les fonctions Business gratuites pendant un an</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>Sur demande · Pour le projet choisi</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Facturé annuellement : {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>IA : pack d’essai</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Conversations illimitées</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Tous les canaux disponibles</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Renouveler</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>À propos de cette offre</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Offre gratuite · 3 agents</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>VOTRE OFFRE PAYANTE</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Renouvellement manuel · Aucun prélèvement automatique</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Dernier paiement</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Renouveler {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Fonctions Business</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Transition jusqu’au {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Disponible jusqu’au {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business via le programme gratuit</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Toutes les fonctions Business sont incluses dans votre programme gratuit.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Les fonctions Business s’appliquent uniquement au projet approuvé.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Les avantages du programme restent disponibles avec votre offre payante.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Choisissez une offre payante avant la fin de la période de transition.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Les paiements ne sont pas encore disponibles. Votre accès actuel ne changera pas.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Programme startup</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>Crédits IA</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Les limites de l’offre s’appliquent aux nouvelles ressources. Les crédits IA sont provisoires et ne sont pas facturés.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Utilisation par projet</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Les packs gratuits des projets sont comptés séparément.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Les fichiers des discussions d’équipe sont inclus dans le stockage de l’espace. Les fichiers transférés sont comptés une fois.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>Requêtes IA sur la période</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>Ce sont des requêtes au fournisseur, nouvelles tentatives comprises, pas des crédits facturables.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Ressources supplémentaires</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>Les packs IA et le stockage supplémentaire seront disponibles au lancement de la facturation.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>La recharge automatique est désactivée</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Les réponses habituelles fonctionnent sans crédits IA.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Traductions entrantes</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Aperçus de réponse</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>Suggestions IA</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Réponses du conseiller IA</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>Vérifications des réponses IA</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Recherche dans l’historique</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Mises à jour des connaissances</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirée</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Pas encore de ventes ni d’encaissement</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Aucune activité commerciale</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Je signalerai tout début de monétisation.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>La décision apparaîtra ici après examen.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>Ce projet n’a ni ventes, ni offres payantes, ni encaissement.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>Ce projet n’a aucune activité commerciale.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Créez un projet avant de faire une demande.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Demande</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>L’examen prend jusqu’à 72 heures. Nous vous enverrons le résultat par e-mail.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Votre demande attend d’être examinée. La décision apparaîtra ici.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Retirer la demande</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Ce que vous obtenez</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Toutes les fonctions Business</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Jusqu’à 15 agents</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Limites de fichiers et d’IA séparées</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 mois · Renouvelable</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Un an · Renouvelable</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>Le programme s’applique uniquement au projet choisi.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>Après le début des ventes</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 jours pour choisir une offre payante. L’historique des conversations est conservé.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Les dons sans contrepartie payante sont autorisés pour les projets non commerciaux.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Historique des demandes</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Choisissez un projet.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Ajoutez un lien vers un site, un bot ou une application.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Saisissez 10 à 4000 caractères.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Saisissez 3 à 2000 caractères.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Indiquez 1 à 10 000 agents.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Indiquez 0 à 10 000 000 demandes par mois.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Confirmez les deux déclarations du programme.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Reçu émis</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Reçu de Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>Le reçu demande votre attention</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>Le reçu est en préparation</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Impossible de charger la facturation</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Vérifiez les champs de la demande et les confirmations</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Impossible d’enregistrer la demande</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Cette demande a déjà été utilisée</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Une demande en attente existe déjà</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Trop de demandes. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>La demande n’est plus en attente</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Website traffic, conversations and team performance</source>
        <translation>Trafic du site, conversations et performance de l’équipe</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Impossible de charger les statistiques</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Nouvelles conversations</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Ouvertes maintenant</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>File actuelle, quelle que soit la période</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Résolues sur la période</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Première réponse · médiane</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Conversations par jour</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Trafic du site</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Une visite se termine après 30 minutes sans événement suivi. Les visiteurs sont approximatifs et comptés séparément pour chaque site.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Pages vues</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Visiteurs du site</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Visites avec chat ouvert</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Visites avec un message</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Conversion visite → message</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Nouveaux visiteurs : {new} ; récurrents : {returning}. D’après l’historique conservé.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Plus de détails sur le trafic</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Pages populaires · vues</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Campagnes · visites</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Sites · vues</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>La collecte commence avec le widget mis à jour. Les widgets bloqués et les refus de suivi sont exclus. Les détails du trafic sont conservés 100 jours.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>Aucune visite du site sur cette période.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>Par canal</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>Aucune conversation sur cette période.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Les messages automatiques et les notes internes sont exclus du temps de première réponse.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Chaque conversation est comptée une fois par période lorsqu’elle est résolue. Le temps de réponse inclut les heures non ouvrées.</translation>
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
        <translation>Mini App Telegram</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Sources et pages d’entrée</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Source → projet et site → page d’entrée</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Rechercher des sources</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Tous les types de source</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Référent / campagne</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Paiement / connexion</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Au sein du site</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Source inconnue</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Aucune visite ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Projet / site</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Page d’entrée</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} sur {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>{visits} visites · {converted} avec un message</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Les domaines de paiement et de connexion sont regroupés par nom d’hôte. Une source inconnue peut signifier une visite directe ou un référent manquant.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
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
    <message>
        <source>Remote screen</source>
        <translation>Écran distant</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Domaine personnalisé</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Utilisez votre propre adresse d’assistance. Le lien Quorvia standard continuera de fonctionner.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Enregistrez le centre d’aide avant de connecter un domaine</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Connecter le domaine</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Vérifier le DNS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>Configuration du HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>Le HTTPS nécessite votre attention</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>En attente du DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Impossible de vérifier le domaine personnalisé</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>L’enregistrement TXT de vérification est introuvable.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>Le domaine ne pointe pas encore vers Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Ce domaine est déjà connecté à un autre centre d’aide</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Impossible d’activer le HTTPS pour l’instant. Vérifiez le DNS et réessayez.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>La configuration HTTPS nécessite votre attention. Réessayez ou contactez l’assistance.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Ouvrir le centre d’aide</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Publiez le centre d’aide pour rendre cette adresse disponible.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Ajoutez ces enregistrements DNS chez votre fournisseur de domaine. Conservez les deux enregistrements après la connexion.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>Le HTTPS est configuré et renouvelé automatiquement après la vérification DNS.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Déconnecter le domaine personnalisé ?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>L’adresse Quorvia standard et tous les articles resteront disponibles.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Les adresses du logo et de la politique de confidentialité doivent commencer par https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publié</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Enregistrez votre brouillon avant de partir.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Enregistrer le brouillon</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Dépublier</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Les modifications restent privées jusqu’à la publication.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Version publiée</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Adresse publique</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nom de la marque</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL du site web</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>URL du logo</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>URL de la politique de confidentialité</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Utilisez des liens HTTPS</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Langue de secours</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Afficher le chat d’assistance</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>Le chat du centre utilise les scénarios et les accès opérateurs de ce projet.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Langue du contenu</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Les traductions manquantes utilisent la langue de secours.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Message d’accueil du chat</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Titre de la rubrique</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Ajouter une rubrique</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Aucune rubrique</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Texte brut. Les liens HTTPS sont cliquables.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Ajouter une FAQ</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Notifications de service hors de la file d&apos;assistance</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Boîte aux lettres</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Choisissez une boîte aux lettres pour gérer ses règles</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Rechercher dans le courrier</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Aucun courrier de service ici pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Choisissez un message à lire.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Créer une conversation</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Désarchiver</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>Les nouveaux fils de cet expéditeur iront toujours dans le courrier de service selon le type d&apos;adresse ou la règle actuels.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Règles de courrier</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Pas d&apos;attribution à un opérateur ni de notifications d&apos;assistance.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Ce fil entrera dans la file d&apos;assistance. Les nouvelles réponses de ce fil resteront des messages d&apos;assistance.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Toutes les boîtes</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>Le nouveau courrier correspondant va dans le courrier de service. Les fils existants gardent leur type.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Si l&apos;expéditeur correspond</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Adresse exacte</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Domaine de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Action : envoyer au courrier de service</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Enregistrer la règle</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Écran du client</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Arrêter l’assistance</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>En attente de l’autorisation du client</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Connexion du partage d’écran…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Cliquez sur l’écran pour utiliser la souris et le clavier. Le client peut arrêter l’assistance à tout moment.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Affichage de l’écran uniquement. Ni enregistrement ni contrôle à distance.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Afficher l’écran</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Demandez au client le code affiché dans Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Code de connexion</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Invitation envoyée</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Proposer l’assistance dans le chat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Impossible de demander le partage d’écran</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Partage d’écran arrêté</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Connexion du partage d’écran perdue</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Partage d’écran indisponible</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Assistance à distance indisponible</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>La lecture vidéo n’est pas disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Impossible de joindre le service. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
</context>
</TS>
