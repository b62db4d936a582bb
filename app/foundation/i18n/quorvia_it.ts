<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Questo campo è obbligatorio</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Impossibile aprire il browser</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>La sessione è terminata. Le notifiche per questo account sono sospese. Accedi di nuovo per riattivarle.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Timeout della connessione di accesso. Controlla la connessione o la VPN e riprova.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Impossibile connettersi al server di accesso. Controlla la connessione o la VPN e riprova.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Impossibile uscire. Riprova.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Il tuo account è stato eliminato.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>In attesa del portachiavi di sistema…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>Il portachiavi di sistema non è disponibile. Questo accesso non verrà ricordato.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Account e regioni</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Cambia area di lavoro</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internazionale</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Russia (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>Internazionale (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>La conversazione di origine non è disponibile o non hai accesso al progetto.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posta in arrivo</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mie</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Risolte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivia</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Chat del team</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Gestisci nel browser</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Suggerisci risposta</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Informazioni cliente</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>Suggerimento IA</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>L&apos;area di lavoro è cambiata. Riapri i modelli di risposta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Impossibile salvare la lingua. Riprova.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bentornato</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Accedi alla tua area di lavoro per continuare.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Accedi con il tuo account di lavoro. Chiedi un invito al tuo amministratore.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Crea un&apos;area di lavoro nel browser</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Reimposta la password</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Invia link</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Se esiste un account, invieremo un link di reimpostazione.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Conferma la tua email {email} per ricevere le notifiche via email. Apri il link nella nostra email; se non la trovi, controlla la cartella Spam.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Reinvia email</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>Ho confermato la mia email</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>Impossibile verificare la tua email. Riprova.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Una nuova email di conferma è stata messa in coda.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>La tua email non è ancora confermata. Apri il link nella tua email.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Apri Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Esci da Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Visitatore del sito</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitatore</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} si è unito alla conversazione</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>%n min fa</numerusform>
            <numerusform>%n min fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>riuscito</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>in coda</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>invio in corso</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>consegnato</translation>
    </message>
    <message>
        <source>started</source>
        <translation>avviato</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>La coda di invio è piena</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Impossibile salvare il messaggio</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>L&apos;allegato non è disponibile</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Impossibile caricare l&apos;allegato</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>I file non devono superare i 20 MB</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Modelli di risposta</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Un piccolo aiuto fa molta strada.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Seleziona una conversazione per iniziare a rispondere.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Posta di servizio</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Candidature al programma gratuito</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base di conoscenza</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Orario di lavoro</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Orario di lavoro dello spazio di lavoro</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Impostazioni dell’area di lavoro</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>Il widget usa questo orario per raccogliere i recapiti fuori dall’orario di lavoro. Al momento i progetti lo ereditano.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Articoli e FAQ</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Seleziona un progetto per gestirne articoli, FAQ e centro assistenza.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Tempi di risposta e notifiche</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>Lo SLA conta il tempo lavorativo dal primo messaggio del cliente senza risposta. Le note interne non fermano il timer.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Proponi l’e-mail dopo (minuti)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Ricorda all’operatore dopo (minuti)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Avvisa l’amministratore dopo (minuti)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Ripeti il promemoria ogni (minuti)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>La raccolta dell’e-mail è proposta solo nelle chat del sito. Gli altri canali ricevono i promemoria SLA senza richiesta di e-mail.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Controlla i limiti dei tempi di risposta</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Impostazioni di risposta salvate</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia non riesce ad aprire la sua cartella dei dati</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia non riesce ad aprire la sua cartella dei dati: il disco è pieno</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia non riesce ad aprire la sua cartella dei dati: accesso negato</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Questa conversazione non è più disponibile per te.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Vai ai più recenti</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n nuovo messaggio</numerusform>
            <numerusform>%n nuovi messaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Cronologia della conversazione</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>Il cliente sta scrivendo…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Il visitatore sta scrivendo…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Non ancora inviato</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Scrivi una risposta…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Cerca conversazioni…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Torna alla posta in arrivo</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Impossibile caricare la posta in arrivo</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Nessuna conversazione corrisponde a questo filtro.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Le nuove conversazioni con i clienti appariranno qui.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Collega il tuo sito web nel pannello web.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Nuova conversazione</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Cliente bloccato</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Nota interna</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Scrivi una nota privata…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Modifica del messaggio</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Annulla modifica</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Un nuovo messaggio riapre questa conversazione.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Modalità di scrittura</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Scegli un modello di risposta</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Caricamento allegato…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Rimuovi {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Allega file</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Strumenti di risposta</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Modello di risposta</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Traduci e invia</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Questo canale è disconnesso. La cronologia è di sola lettura.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Progetto archiviato · la cronologia è di sola lettura.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>La bozza resta se torni indietro.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Torna alla risposta</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Invia originale</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Integrazione applicazione</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Applicazione web</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>La bozza è salvata — premi Invia per riprovare.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Seleziona una lingua di risposta</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>La traduzione non è disponibile</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Controlla la traduzione</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>Il cliente riceverà</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Foto o screenshot</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Impossibile incollare il contenuto multimediale</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Fino a 2 minuti. Ascolta prima di inviare.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Ascolta la registrazione</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Allega registrazione</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Impossibile registrare l’audio. Controlla l’accesso al microfono.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Impossibile riprodurre l’audio</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>La risposta è troppo lunga. Accorcia la bozza prima di inserire un modello.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Nome o /scorciatoia</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condivisi</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personali</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>Nessun modello corrispondente</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Modello condiviso</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Modello personale</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Variabili sconosciute</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valori mancanti</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Anteprima del modello</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Oggetto selezionato</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Seleziona un oggetto</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Impossibile risolvere le variabili del modello</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>L’anteprima non invia alcun messaggio al cliente.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Inserisci nella risposta</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Valutazione del cliente: positiva</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Valutazione del cliente: negativa</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Nessun oggetto</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>L’indirizzo di risposta è diverso</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Questionario del cliente</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Attendi il termine del caricamento dei file</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Prendi in carico la conversazione</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Chiusura automatica in pausa</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>In attesa del cliente · si chiude tra %n min</numerusform>
            <numerusform>In attesa del cliente · si chiude tra %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>In attesa del cliente · si chiude tra %n ora</numerusform>
            <numerusform>In attesa del cliente · si chiude tra %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>In attesa del cliente · si chiude tra %n giorno</numerusform>
            <numerusform>In attesa del cliente · si chiude tra %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Promemoria ogni ora</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Promemoria in scadenza</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Promemoria tra %n min</numerusform>
            <numerusform>Promemoria tra %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Segna come in lavorazione</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>Il cliente è sul sito</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>Il cliente ha cambiato scheda</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>Il cliente ha lasciato il sito</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Tempo di risposta superato</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>In attesa di risposta</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>Tra %n ora</numerusform>
            <numerusform>Tra %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Prossimo giorno lavorativo</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Rimetti in coda</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Azioni sui contatti in scadenza</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Cerca contatti</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Tutti i progetti</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Scaduti</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Tutte le fasi</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Nessun contatto corrisponde a questi filtri.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Attiva i contatti nelle impostazioni del progetto per iniziare a costruire relazioni con i clienti.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Carica altri</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Fase della relazione</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Responsabile</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Tag separati da virgole</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Nota privata sulla relazione</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Prossima azione</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Cosa bisogna fare?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Data e ora (ora del dispositivo)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>AAAA-MM-GG HH:mm. Il promemoria resta attivo dopo la chiusura della conversazione.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>Tra una settimana</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Segna l’azione come fatta</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Per collegare una conversazione, apri le informazioni del cliente e scegli questo contatto.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Elimina contatto</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Inserisci data e ora nel formato AAAA-MM-GG HH:mm</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Inserisci un nome e assegna un responsabile e una data alla prossima azione</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Membro del team non disponibile</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Eliminare il contatto?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>Il contatto e il suo promemoria verranno rimossi. La cronologia delle conversazioni resterà.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Scollegare la conversazione?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>La cronologia della conversazione resterà.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Apri contatto</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Collega un contatto esistente</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>Il contatto è cambiato. Ricaricalo prima di salvare.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Contatto non trovato</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Impossibile caricare i contatti</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Impossibile salvare il contatto</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Scegli un responsabile con accesso al progetto</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>La conversazione è già collegata o non disponibile in questo progetto</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>Il canale non è disponibile</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>La finestra di risposta è chiusa o il canale non è disponibile. Scegli un altro canale collegato.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>L&apos;IA propone una bozza. Verifica le fonti prima di inviare.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>Il servizio IA non è configurato.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Sorgente di acquisizione</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Risultati delle azioni</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Tutte le conversazioni</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Analisi della diagnostica e ricerca nelle fonti del progetto…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Dati dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Posizione approssimativa</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Approssimativa, in base all&apos;IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Articoli</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Chiedi a un amministratore di attivare il copilota per questo progetto.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Browser / SO</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Contesto aggiornato</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>La conversazione è cambiata. Aggiorna il suggerimento.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>Il copilota cerca negli articoli pubblicati e nelle conversazioni risolte del progetto. Il testo ripulito è elaborato dal fornitore esterno di ricerca nella knowledge base.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copia indirizzo IP</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Impossibile generare una risposta. Riprova.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Impossibile caricare i dati dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Impossibile caricare il copilota</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Impossibile aprire il link</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Impossibile salvare le impostazioni del copilota</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Conversazione attuale</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Pagina attuale</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Dati aggiornati alle {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Analisi diagnostica</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Scarica il rapporto</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Attiva il copilota per questo progetto</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>ID esterno della conversazione</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>File non analizzati (solo diagnostica testo e JSON)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Primo indirizzo IP</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Prima visita</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Ipotesi · da verificare</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>Geolocalizzazione IP di DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Inserisci come nota</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>Il testo inserito resta una bozza. Solo tu puoi inviarlo.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>Il link non è disponibile</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>ID utente MAX</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Rete e posizione</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Prossimo passo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>Nessun articolo a supporto trovato.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>Nessuna conversazione a supporto trovata.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperta</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Apri l&apos;articolo</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Apri la conversazione</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Apri nell&apos;applicazione</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Apri il rapporto</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Azioni dell&apos;operatore</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Aggiorna il suggerimento</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Risposta al cliente</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Rispondi a</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Conversazione risolta</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>Lo stato risolto non conferma che la soluzione abbia funzionato.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>La ricerca semantica non è al momento disponibile. Si usa la ricerca per parole esatte.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Inviare questa richiesta di azione all&apos;applicazione collegata?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Indirizzo di invio</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Conversazione simile</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Conversazioni simili</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Sorgente non fornita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Link dell&apos;abbonamento</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>ID utente Telegram</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>L&apos;indice del progetto è in preparazione. Si usano solo le fonti disponibili.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>ID utente VK</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>Il contesto del visitatore apparirà dopo la sua prossima visita al widget.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>ID utente WWChat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>I miei modelli</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Cerca un modello…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Salva le modifiche o scarta questa bozza.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Modifica modello di risposta</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Nuovo modello di risposta</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Aggiorna l’anteprima dopo aver modificato il modello.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Progetto per l’anteprima</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Variabili del progetto</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Inserisci variabile</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Si applica a</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Tutti i progetti disponibili</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Progetti selezionati</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Accesso ai progetti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Eliminare il modello di risposta?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Testo della risposta</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>L’operatore può modificare questo testo prima dell’invio.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>I valori vengono risolti quando il modello viene inserito in una conversazione.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Ancora nessun modello di risposta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Seleziona un progetto per vedere l’anteprima delle variabili.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Conversazione con il cliente</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Cerca un cliente</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>Nessuna conversazione disponibile per l’anteprima.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Variabili compilate</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Dati recuperati alle</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Scegli un oggetto o aggiorna i dati di origine.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Impossibile caricare le variabili del modello</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Seleziona un progetto</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Inserisci un titolo, il testo della risposta (fino a 8000 byte) e, se vuoi, una /scorciatoia</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Questa scorciatoia è già usata da un altro modello</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Solo il proprietario dell’area di lavoro può gestire i modelli condivisi</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Scegli tutti i progetti o almeno un progetto</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Questo modello è cambiato. Ricarica prima di salvare.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>E-mail del cliente</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Nome dell’operatore</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Assistenza remota</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Richiedi condivisione schermo</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Non chiudere automaticamente</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Riprendi la chiusura automatica</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Sposta nella posta di servizio</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Inoltra messaggi</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Copia link della conversazione</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Riapri</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Prendi la conversazione</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Assegna la conversazione</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Blocca il cliente</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Sblocca il cliente</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Azioni della conversazione</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Nuovi messaggi e notifiche sono disattivati</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Mostra citazione e firma</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Nascondi citazione e firma</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Tradotto</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Traduzione inviata</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Bloccare il cliente?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Sbloccare il cliente?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Verranno ricevuti solo i messaggi futuri. I messaggi ignorati in precedenza non appariranno.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>I nuovi messaggi e allegati di questo cliente non raggiungeranno Quorvia. La cronologia verrà conservata e la conversazione verrà risolta.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Si applica a questa connessione. Il cliente non riceverà notifiche.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Lingua della risposta</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Spostare la corrispondenza?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Sposta sempre qui la posta di {sender}</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Valutazioni dei clienti</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Ancora nessuna valutazione dei clienti</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent}% positive · %n valutazione</numerusform>
            <numerusform>{percent}% positive · %n valutazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Vengono conteggiate solo le valutazioni inviate</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Vengono mostrate le ultime 50 valutazioni</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>Nessun progetto</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Conversazione chiusa automaticamente</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} ha bloccato il cliente</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} ha sbloccato il cliente</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Assegnata a {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} ha risolto la conversazione</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Conversazione riaperta</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>Il cliente ha bloccato il bot</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Accettato da Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Consegna tramite Meta non riuscita</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Consegna tramite Meta non confermata</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Invio a Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Email inviata</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Consegna dell’email non riuscita</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Invio dell’email non confermato</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Invio dell’email…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Inviato da {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Nota interna · solo il tuo team</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Invia di nuovo l’email</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Azioni sul messaggio</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Modifica messaggio</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>Non è stato possibile confermare l’invio. Riprovare potrebbe recapitare un’email duplicata.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Accettato da Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Consegna tramite Telegram non riuscita</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Consegna tramite Telegram non confermata</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Invio a Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Accettato da Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Consegna tramite Avito non riuscita</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Consegna tramite Avito non confermata</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Invio a Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Accettato da VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>Consegna tramite VK non riuscita</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Consegna tramite VK non confermata</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Invio a VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Accettato da MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>Consegna tramite MAX non riuscita</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Consegna tramite MAX non confermata</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Invio a MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Accettato da WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>Consegna tramite WWChat non riuscita</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Consegna tramite WWChat non confermata</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Invio a WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Riprova trascrizione</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>La trascrizione vocale non è disponibile</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>Nessun parlato rilevato</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Trascrizione della voce…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Download dell’allegato…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Impossibile scaricare l’allegato</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Impossibile riprodurre il messaggio vocale</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Risolta · un nuovo messaggio riaprirà questa conversazione.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n messaggio selezionato</numerusform>
            <numerusform>%n messaggi selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Annulla inoltro</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Invia una copia in una chat del team. Il cliente non la vedrà.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Messaggi da inoltrare</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Inoltra a</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Cerca una chat</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>Nessuna chat trovata</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat personale</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Commento (facoltativo)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>I partecipanti vedono il contenuto inoltrato. L’accesso alla conversazione di origine segue i permessi del progetto.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Scegli una chat</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Impossibile caricare il team</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>Quorvia è aggiornato.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Una nuova versione di Quorvia è pronta. Scegli «Riavvia per aggiornare» nel menu dell&apos;area di notifica per installarla ora, oppure verrà installata al prossimo avvio di Quorvia.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia non può riavviarsi durante una chiamata o un&apos;assistenza remota. Scegli di nuovo «Riavvia per aggiornare» quando saranno terminate.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia è stato installato con il gestore di pacchetti del sistema, che lo mantiene aggiornato.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia non è riuscito ad aggiornarsi. Riprova più tardi.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Nuova chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Cerca chat</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Seleziona una chat del team</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Avvia una conversazione con il tuo team</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Carica messaggi precedenti</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Chat del team non trovata</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Impossibile caricare i messaggi</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Inizio della conversazione</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Messaggio al team</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Nuova chat del team</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Partecipanti alla chat</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Nome della chat</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Trova un collega</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Crea chat</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Inserisci un nome per la chat</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Scegli i partecipanti alla chat</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Solo chi ha creato la chat o un amministratore può modificare i partecipanti</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Inoltrato da una conversazione</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Rimuovi allegato</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n partecipante</numerusform>
            <numerusform>%n partecipanti</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>Nessun accesso ai progetti</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 progetto</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Scade: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>In attesa di revisione</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approvata</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Respinta</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Ritirata</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>Consegna da verificare</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Non in coda</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Scegli una decisione e inserisci un motivo di 3–2000 caratteri</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Inserisci limiti validi</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Inclusi i nuovi progetti</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Solo i progetti selezionati</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Trova un progetto…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>Nessun progetto trovato</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>Nessun progetto selezionato. Questo operatore non potrà vedere le conversazioni né ricevere notifiche.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Conversazioni e notifiche sono limitate ai progetti accessibili.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Rimuovere l’accesso riporta in coda le conversazioni attive assegnate.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Invita un nuovo operatore</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>Email dell’operatore</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Invia invito</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Il tuo team</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Gruppi di operatori</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Invita operatore</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Operatori e accesso ai progetti</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Membri del team</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Inviti in sospeso</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>Nessun invito in sospeso.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revoca</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Accesso ai progetti salvato.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Invito revocato.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>Email di invito in coda.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Gruppo di operatori</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>I gruppi instradano le conversazioni. L’accesso ai progetti è verificato a parte.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Crea gruppi come Manager, Consulenti o Specialisti tecnici.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>Modifica {name}</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Amministrazione della piattaforma</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Nessuna richiesta corrisponde a questo filtro.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Limiti di approvazione</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agenti</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Spazio (GB)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Crediti IA mensili</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Motivo della decisione</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>Il motivo è visibile al richiedente.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respingi</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Vedi richiesta</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Approvare la richiesta?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Respingere la richiesta?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Conferma decisione</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mesi</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Richiedente</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Programma gratuito</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Sito, bot o app</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>Informazioni sul progetto</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Piani di monetizzazione</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Risorse richieste</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Richieste al mese</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Notifica al proprietario</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>Email di ricezione della richiesta</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>Email della decisione</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Senza monetizzazione</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Non commerciale</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Cronologia delle decisioni</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>Non puoi esaminare una richiesta del tuo spazio di lavoro</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>Il progetto è archiviato</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Membri: %n</numerusform>
            <numerusform>Membri: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Accesso ai progetti salvato. Conversazioni riportate in coda: %n</numerusform>
            <numerusform>Accesso ai progetti salvato. Conversazioni riportate in coda: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>L’aspetto viene salvato su questo dispositivo</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Dati personali e preferenze</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome nel team</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Visibile solo ai colleghi</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Nome per i clienti</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Mostrato nei messaggi e nello stato dell’operatore</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>Come ti vedono i clienti</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Il tuo nome pubblico viene aggiornato anche nella cronologia delle conversazioni.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Lingua di traduzione</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Documenti legali</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Politica di rimborso e cancellazione</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Orari delle notifiche</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Le notifiche push vengono inviate solo durante l’orario di lavoro dello spazio e nei tuoi orari di notifica personali.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>Agenti IA · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Gestione dell’account</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>L’operazione è irreversibile. Il tuo profilo, le sessioni e i tuoi messaggi da operatore verranno rimossi.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Spazi di lavoro che verranno eliminati anch’essi:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Sono consapevole che questi spazi di lavoro e tutte le loro conversazioni verranno eliminati definitivamente.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Gli altri spazi di lavoro restano. I backup scadono entro 15 giorni, i registri di sicurezza entro 30 giorni.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Conferma la tua email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>I nomi devono contenere da 1 a 80 caratteri senza caratteri di controllo</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Inserisci la tua email e la password attuale</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Conferma l’eliminazione degli spazi di lavoro elencati</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nessuna modifica non salvata</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Configura orari</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Inserisci un fuso orario valido e orari nel formato HH:MM</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Salva orario di lavoro</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Salva orari delle notifiche</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Cerca fusi orari…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>Nessun fuso orario trovato</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>L’elenco dei fusi orari del sistema manca, quindi vengono proposti solo i fusi più comuni.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrad</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Mosca</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Samara</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Ekaterinburg</translation>
    </message>
    <message>
        <source>Omsk</source>
        <translation>Omsk</translation>
    </message>
    <message>
        <source>Novosibirsk</source>
        <translation>Novosibirsk</translation>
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
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Magadan</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Kamčatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Indirizzo di autorizzazione non valido</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Notifiche Telegram</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>Notifiche MAX</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Ricevi le notifiche in Telegram senza installare l’app Quorvia. Leggi i messaggi e gli allegati dei clienti e rispondi direttamente in Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Ricevi le notifiche in MAX senza installare l’app Quorvia. Leggi i messaggi e gli allegati dei clienti e rispondi direttamente in MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Disconnetti Telegram</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>Disconnetti MAX</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Collega Telegram</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>Collega MAX</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Apri il bot, premi Avvia, poi torna qui per confermare il tuo account Telegram.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Apri il bot, premi Avvia, poi torna qui per confermare il tuo account MAX.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Account Telegram</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>Account MAX</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Conferma questo account Telegram</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Conferma questo account MAX</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Apri Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Apri MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Valgono il tuo accesso ai progetti e i tuoi orari di notifica. Usa /stop nel bot o disconnetti qui per interrompere le notifiche.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Le notifiche Telegram non sono configurate</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>Le notifiche MAX non sono configurate</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Premi Apri Telegram qui sotto per continuare.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Premi Apri MAX qui sotto per continuare.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuove</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Segna tutte come lette</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Tutto letto</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Ancora nessuna notifica</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Impossibile caricare le notifiche</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Impossibile aggiornare le notifiche</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>Il cliente attende una risposta</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>Il visitatore ha lasciato il sito</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Tempo di risposta superato</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Azioni delle notifiche</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Notifiche degli ultimi 7 giorni</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>%n h fa</numerusform>
            <numerusform>%n h fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Notifiche non lette: %n</numerusform>
            <numerusform>Notifiche non lette: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Chiamata vocale in arrivo</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chiamata terminata</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Chiamata non riuscita</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Registrazione salvata</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Registrazione incompleta</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Termina chiamata</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Rifiuta chiamata</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Scorciatoia: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Vai alla chiamata: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Impossibile collegare la chiamata</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Fatturazione e pagamenti</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Fatturazione</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Pagato fino al {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Periodo di transizione</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Disponibile tramite il programma</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Piano base dello spazio</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Piano attuale</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Limiti concessi</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Revisione delle candidature</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n agente</numerusform>
            <numerusform>%n agenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n credito IA</numerusform>
            <numerusform>%n crediti IA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n risposta</numerusform>
            <numerusform>%n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n risoluzione non è attribuita a un operatore.</numerusform>
            <numerusform>%n risoluzioni non sono attribuite a un operatore.</numerusform>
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
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Annuale −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Gratis: sito web, Telegram, WWChat e inoltro e-mail.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Tutte le funzioni principali sono incluse nei piani a pagamento. I pacchetti IA sono provvisori.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Agente aggiuntivo: {price}/mese</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Progetto senza monetizzazione</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Progetto non commerciale</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Tutte le funzioni Business gratis per 6 mesi</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Tutte le funzioni Business gratis per un anno</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>Su richiesta · Per il progetto scelto</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>al mese</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Fatturato annualmente: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>IA: pacchetto di prova</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Conversazioni illimitate</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Tutti i canali disponibili</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Rinnova</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Informazioni sul piano</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Piano gratuito · 3 agenti</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>IL TUO PIANO A PAGAMENTO</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Rinnovo manuale · Nessun addebito automatico</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Ultimo pagamento</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Rinnova {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Funzioni Business</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Transizione fino al {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Disponibile fino al {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business tramite il programma gratuito</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Tutte le funzioni Business sono incluse nel tuo programma gratuito.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Le funzioni Business valgono solo per il progetto approvato.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>I vantaggi del programma restano disponibili insieme al piano a pagamento.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Scegli un piano a pagamento prima della fine del periodo di transizione.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>I pagamenti non sono ancora disponibili. Il tuo accesso attuale non cambierà.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Programma startup</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>Crediti IA</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>I limiti del piano valgono per le nuove risorse. I crediti IA sono provvisori e non vengono addebitati.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Utilizzo per progetto</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>I pacchetti gratuiti dei progetti sono conteggiati a parte.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>I file delle chat del team rientrano nello spazio di archiviazione. I file inoltrati sono contati una volta.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>Richieste IA nel periodo</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>Sono richieste al fornitore, tentativi compresi, non crediti fatturabili.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Risorse aggiuntive</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>Pacchetti IA e spazio aggiuntivo saranno disponibili all’avvio della fatturazione.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>La ricarica automatica è disattivata</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Le risposte normali funzionano senza crediti IA.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condizioni</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Richieste</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Traduzioni in arrivo</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Anteprime delle risposte</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>Suggerimenti IA</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Risposte del consulente IA</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>Verifiche delle risposte IA</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Ricerca nella cronologia</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Aggiornamenti della conoscenza</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scaduta</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Ancora nessuna vendita o incasso</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Nessuna attività commerciale</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Aggiungi link</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Segnalerò qualsiasi inizio di monetizzazione.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Invia la richiesta</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>La decisione apparirà qui dopo la revisione.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>Questo progetto non ha vendite, piani a pagamento né incassi.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>Questo progetto non ha attività commerciale.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Crea un progetto prima di fare richiesta.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Richiesta</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>La revisione richiede fino a 72 ore. Ti invieremo l’esito via e-mail.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>La tua richiesta è in attesa di revisione. La decisione apparirà qui.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Ritira la richiesta</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Cosa ottieni</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Tutte le funzioni Business</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Fino a 15 agenti</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Limiti separati per file e IA</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 mesi · Rinnovabile</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Un anno · Rinnovabile</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>Il programma vale solo per il progetto scelto.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>Dopo l’inizio delle vendite</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 giorni per scegliere un piano a pagamento. La cronologia delle conversazioni resta.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Le donazioni senza vantaggi a pagamento sono ammesse per i progetti non commerciali.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Cronologia delle richieste</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Scegli un progetto.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Aggiungi un link a sito, bot o app.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Inserisci da 10 a 4000 caratteri.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Inserisci da 3 a 2000 caratteri.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Indica da 1 a 10.000 agenti.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Indica da 0 a 10.000.000 richieste al mese.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Conferma entrambe le dichiarazioni del programma.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Ricevuta emessa</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Ricevuta da Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>La ricevuta richiede attenzione</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>Ricevuta in preparazione</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Impossibile caricare la fatturazione</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Controlla i campi della richiesta e le conferme</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Impossibile salvare la richiesta</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Questa richiesta è già stata usata</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Esiste già una richiesta in attesa</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Troppe richieste. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>La richiesta non è più in attesa</translation>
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
        <translation>Traffico del sito, conversazioni e rendimento del team</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Impossibile caricare le statistiche</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Nuove conversazioni</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Aperte ora</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Coda attuale, indipendentemente dal periodo</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Risolte nel periodo</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Prima risposta · mediana</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Conversazioni al giorno</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Traffico del sito</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Le visite terminano dopo 30 minuti senza eventi tracciati. I visitatori sono approssimativi e contati separatamente per ogni sito.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Visualizzazioni di pagina</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Visitatori del sito</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Visite con chat aperta</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Visite con un messaggio</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Conversione visita-messaggio</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Nuovi visitatori: {new}; di ritorno: {returning}. In base alla cronologia conservata.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Altri dettagli sul traffico</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Pagine popolari · visualizzazioni</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Campagne · visite</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Siti · visualizzazioni</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>La raccolta inizia con il widget aggiornato. Widget bloccati e rinunce per la privacy sono esclusi. I dettagli del traffico sono conservati per 100 giorni.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>Nessuna visita al sito in questo periodo.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>Per canale</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>Nessuna conversazione in questo periodo.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>I messaggi automatici e le note interne sono esclusi dal tempo di prima risposta.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Ogni conversazione è contata una volta per periodo quando risolta. Il tempo di risposta include le ore non lavorative.</translation>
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
        <translation>Mini App di Telegram</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Sorgenti e pagine di atterraggio</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Sorgente → progetto e sito → pagina di atterraggio</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Cerca sorgenti</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo di sorgente</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Tutti i tipi di sorgente</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Referral / campagna</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Pagamento / accesso</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>All’interno del sito</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Sorgente sconosciuta</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Reimposta filtri</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Nessuna visita corrisponde a questi filtri.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Progetto / sito</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Pagina di atterraggio</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} di {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>{visits} visite · {converted} con un messaggio</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>I domini di pagamento e accesso sono raggruppati per nome host. Una sorgente sconosciuta può indicare una visita diretta o un referrer mancante.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Azione completata</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>Azione non riuscita</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>URL del webhook delle azioni</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Le azioni vengono registrate nel registro attività.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Aggiungere note interne</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Amministrazione · solo amministratori</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Attività degli agenti</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Tutti i progetti a me accessibili</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Una selezione vuota include chiunque abbia accesso al progetto.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Analisi (amministratori)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analizza i report Pellorand dell’ultima settimana. Trova le cause dei problemi di connessione e proponi risposte.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Applicare la conservazione a tutti gli eventi dei progetti?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Assegnati a me</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>In attesa del risultato dalla sorgente</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Verifica il risultato nel sistema di origine</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Prendi l’evento</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>I formati di configurazione dei client variano. Usa questo endpoint con una chiave API Bearer; OAuth non è necessario.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copia la chiave</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>Impossibile caricare le impostazioni MCP</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Impossibile inviare l’azione. Riprova.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Crea un progetto, collega i suoi canali e instrada le richieste al gruppo di supporto tecnico.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Crea chiave</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Crea sorgente</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>La creazione di progetti e le modifiche all’intero spazio di lavoro richiedono l’accesso a tutti i progetti.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Riepilogo giornaliero</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Giorni di conservazione degli eventi. Zero conserva tutta la cronologia.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Eliminazione e rotazione delle chiavi</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>Email, knowledge base e impostazioni</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Conservazione degli eventi</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Sorgenti di eventi</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Guida all’API degli eventi</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Scade</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Callback non riusciti</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Nascondi attività</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>Ho salvato la chiave</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Notifiche immediate</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Inclusi i progetti futuri</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Integrazioni, campi e webhook</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>Server MCP</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Migrazione e configurazione</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenzia le notifiche</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Le mie chiavi</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Nuova chiave MCP</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Ancora nessuna chiave MCP</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Ancora nessuna attività degli agenti</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Ancora nessuna sorgente di eventi</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>Nessun evento per questi filtri</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Notifica in caso di escalation</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Notifica al ripristino</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Apri il link</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Preimpostazione dei permessi</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Progetti e connessioni</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Leggere allegati e report diagnostici</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Leggere conversazioni e dati dei clienti</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Ricevuti in 24 ore</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Sostituisci chiave</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Sostituire la chiave della sorgente?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Revoca la chiave MCP</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Revoca chiave</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Revocare la chiave della sorgente?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Revocata</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Instradamento, gruppi e accesso</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Salva questa chiave adesso</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Salva adesso la chiave di questa sorgente</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Scenari e modelli di risposta</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Seleziona una sorgente di eventi</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Seleziona un operatore</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Seleziona un progetto</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Inviare risposte ai clienti</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Invia evento di prova</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Invio dell’azione…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>Il permesso di invio si concede a parte. La lettura dei report non invia nulla ai clienti.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Mostra attività</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Nome della sorgente</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Impostazioni della sorgente</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>L’agente perderà subito l’accesso tramite questa chiave.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>La chiave è legata al tuo account e al tuo spazio di lavoro. Gli agenti accedono solo ai dati consentiti a te.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Questa azione verrà inviata al sistema di origine.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Questa chiave viene mostrata una sola volta. Conservala nelle impostazioni dell’agente e non condividerla in chat o nel codice sorgente.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non letti</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Esempio d’uso</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Visibile ai gruppi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Segreto di firma del webhook</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>Cosa può fare l’agente</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Chiavi dello spazio di lavoro</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 giorni</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Schermo remoto</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Dominio personalizzato</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Usa il tuo indirizzo di assistenza. Il link standard di Quorvia continuerà a funzionare.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Salva il centro assistenza prima di collegare un dominio</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Collega dominio</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Verifica DNS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>Configurazione HTTPS in corso</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>HTTPS richiede attenzione</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>In attesa del DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Impossibile verificare il dominio personalizzato</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>Il record TXT di verifica non è stato trovato.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>Il dominio non punta ancora a Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Questo dominio è già collegato a un altro centro assistenza</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Impossibile attivare HTTPS per ora. Verifica il DNS e riprova.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>La configurazione HTTPS richiede attenzione. Riprova o contatta l’assistenza.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Apri centro assistenza</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Pubblica il centro assistenza per rendere disponibile questo indirizzo.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Aggiungi questi record DNS presso il tuo provider di dominio. Mantieni entrambi i record dopo il collegamento.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copia valore</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>HTTPS viene configurato e rinnovato automaticamente dopo la verifica DNS.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Scollegare il dominio personalizzato?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>L’indirizzo standard di Quorvia e tutti gli articoli resteranno disponibili.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Gli indirizzi del logo e dell’informativa sulla privacy devono iniziare con https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Pubblicato</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Salva la bozza prima di uscire.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Salva bozza</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Annulla pubblicazione</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Le modifiche restano private finché non pubblichi.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Versione pubblicata</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Indirizzo pubblico</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nome del brand</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sito web</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>URL del logo</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>URL dell’informativa sulla privacy</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Colore principale</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Usa link HTTPS</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Lingua di riserva</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Mostra la chat di assistenza</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>La chat del centro usa gli scenari e gli accessi degli operatori di questo progetto.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Lingua dei contenuti</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Le traduzioni mancanti usano la lingua di riserva.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titolo della pagina</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Saluto della chat</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Titolo dell’argomento</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Aggiungi argomento</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Nessun argomento</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Testo semplice. I link HTTPS sono cliccabili.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Aggiungi FAQ</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Notifiche di servizio fuori dalla coda di assistenza</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Casella di posta</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Seleziona una casella per gestirne le regole</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Cerca nella posta</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Ancora nessuna posta di servizio qui.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Seleziona un messaggio da leggere.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Crea conversazione</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Ripristina dall&apos;archivio</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>I nuovi thread di questo mittente andranno ancora nella posta di servizio in base al tipo di indirizzo o alla regola attuali.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Regole di posta</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Nessuna assegnazione a operatori né notifiche di assistenza.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Questo thread entrerà nella coda di assistenza. Le nuove risposte resteranno messaggi di assistenza.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Tutte le caselle</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>La nuova posta corrispondente va nella posta di servizio. I thread esistenti mantengono il loro tipo.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Se il mittente corrisponde</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Indirizzo esatto</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Dominio del mittente</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Azione: invia alla posta di servizio</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Salva regola</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Elimina regola</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Schermo del cliente</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Riduci la vista</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Espandi la vista</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Interrompi l’assistenza</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Interrompi la condivisione</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>In attesa del permesso del cliente</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Connessione della condivisione schermo…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Fai clic sullo schermo per usare mouse e tastiera. Il cliente può interrompere l’assistenza in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Solo visualizzazione dello schermo. Nessuna registrazione né controllo remoto.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Mostra lo schermo</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Chiedi al cliente il codice mostrato in Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Codice di connessione</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Invito inviato</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Offri assistenza in chat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Impossibile richiedere la condivisione dello schermo</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Condivisione dello schermo interrotta</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Connessione della condivisione schermo persa</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Condivisione dello schermo non disponibile</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Assistenza remota non disponibile</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>La riproduzione video non è disponibile su questo computer</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il servizio. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verifica connessione</translation>
    </message>
</context>
</TS>
