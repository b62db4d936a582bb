<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Espera…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Introduce un correo electrónico válido</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>No se pudo abrir el navegador</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Tu sesión ha finalizado. Las notificaciones de esta cuenta están en pausa. Vuelve a iniciar sesión para reanudarlas.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Se agotó el tiempo de conexión para iniciar sesión. Comprueba tu conexión o VPN e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>No se pudo conectar con el servidor de inicio de sesión. Comprueba tu conexión o VPN e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>No se pudo cerrar sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Tu cuenta se ha eliminado.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>Esperando al llavero del sistema…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>El llavero del sistema no está disponible. Este inicio de sesión no se recordará.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Cuentas y regiones</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Cambiar de espacio</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Rusia (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>Internacional (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>La conversación de origen no está disponible o no tienes acceso al proyecto.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mías</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Chats de equipo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Gestionar en el navegador</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Sugerir respuesta</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Información del cliente</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>Sugerencia de IA</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>El espacio de trabajo ha cambiado. Vuelve a abrir las plantillas de respuesta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>No se pudo guardar el idioma. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bienvenido de nuevo</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Inicia sesión en tu espacio de trabajo para continuar.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste tu contraseña?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Inicia sesión con tu cuenta de trabajo. Pide una invitación a tu administrador.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Crear un espacio en el navegador</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Restablece tu contraseña</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Enviar enlace</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Si existe una cuenta, enviaremos un enlace para restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Confirma tu correo {email} para recibir notificaciones por correo. Abre el enlace de nuestro correo; si no lo encuentras, revisa la carpeta de spam.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Reenviar correo</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>Ya confirmé mi correo</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>No se pudo comprobar tu correo. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Se ha puesto en cola un nuevo correo de confirmación.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Tu correo aún no está confirmado. Abre el enlace de tu correo.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Abrir Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Salir de Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Visitante del sitio web</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} se unió a la conversación</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>Hace %n min</numerusform>
            <numerusform>Hace %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>en cola</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>enviando</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>entregado</translation>
    </message>
    <message>
        <source>started</source>
        <translation>iniciado</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>La cola de envío está llena</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>No se pudo guardar el mensaje</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>El archivo adjunto no está disponible</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>No se pudo subir el archivo adjunto</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Los archivos no deben superar los 20 MB</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Plantillas de respuesta</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Un poco de ayuda llega muy lejos.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Selecciona una conversación para empezar a responder.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Correo de servicio</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analítica</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Solicitudes del programa gratuito</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conocimientos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Horario laboral del espacio de trabajo</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Configuración del espacio de trabajo</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>El widget usa este horario para recoger datos de contacto fuera del horario laboral. Por ahora los proyectos lo heredan.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Artículos y preguntas frecuentes</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Selecciona un proyecto para gestionar sus artículos, preguntas frecuentes y centro de ayuda.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Tiempos de respuesta y notificaciones</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>El SLA cuenta el tiempo laboral desde el primer mensaje del cliente sin respuesta. Las notas internas no detienen el temporizador.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Ofrecer correo tras (minutos)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Recordar al operador tras (minutos)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Avisar al administrador tras (minutos)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Repetir el recordatorio cada (minutos)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>La recogida de correo solo se ofrece en los chats del sitio web. Los demás canales reciben recordatorios de SLA sin pedir correo.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Revisa los límites de los tiempos de respuesta</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Ajustes de respuesta guardados</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia no puede abrir su carpeta de datos</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia no puede abrir su carpeta de datos: el disco está lleno</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia no puede abrir su carpeta de datos: acceso denegado</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Esta conversación ya no está disponible para ti.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Ir a lo más reciente</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n mensaje nuevo</numerusform>
            <numerusform>%n mensajes nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Historial de la conversación</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>El cliente está escribiendo…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>El visitante está escribiendo…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Aún no enviado</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Escribe una respuesta…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Buscar conversaciones…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Volver a la bandeja de entrada</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>No se pudo cargar la bandeja de entrada</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Ninguna conversación coincide con este filtro.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Las nuevas conversaciones con clientes aparecerán aquí.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Conecta tu sitio web en el panel web.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Nueva conversación</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Cliente bloqueado</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Nota interna</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Escribe una nota privada…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Editando mensaje</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Cancelar edición</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Un nuevo mensaje reabre esta conversación.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Modo de redacción</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Elegir una plantilla de respuesta</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Subiendo adjunto…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Quitar {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Adjuntar archivo</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Herramientas de respuesta</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Plantilla de respuesta</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Traducir y enviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Este canal está desconectado. El historial es de solo lectura.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Proyecto archivado · el historial es de solo lectura.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Tu borrador se conserva si vuelves atrás.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Volver a la respuesta</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Enviar original</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Integración de aplicación</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Aplicación web</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Tu borrador está guardado — pulsa Enviar para reintentar.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Selecciona un idioma de respuesta</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>La traducción no está disponible</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Revisar traducción</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>El cliente recibirá</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Foto o captura de pantalla</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>No se pudo pegar el archivo</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Hasta 2 minutos. Escucha antes de enviar.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Escuchar grabación</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Adjuntar grabación</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>No se pudo grabar el audio. Comprueba el acceso al micrófono.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>No se pudo reproducir el audio</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>La respuesta es demasiado larga. Acorta el borrador antes de insertar una plantilla.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Nombre o /atajo</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartidas</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personales</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>No hay plantillas que coincidan</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Plantilla compartida</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Plantilla personal</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Variables desconocidas</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valores faltantes</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Vista previa de la plantilla</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Objeto seleccionado</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Selecciona un objeto</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>No se pudieron resolver las variables de la plantilla</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>La vista previa no envía ningún mensaje al cliente.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Insertar en la respuesta</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Valoración del cliente: buena</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Valoración del cliente: mala</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Sin asunto</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>La dirección de respuesta es distinta</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Cuestionario del cliente</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Espera a que terminen de subirse los archivos</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Tomar la conversación</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Cierre automático en pausa</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>Esperando al cliente · se cierra en %n min</numerusform>
            <numerusform>Esperando al cliente · se cierra en %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>Esperando al cliente · se cierra en %n hora</numerusform>
            <numerusform>Esperando al cliente · se cierra en %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>Esperando al cliente · se cierra en %n día</numerusform>
            <numerusform>Esperando al cliente · se cierra en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Recordatorios cada hora</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Recordatorio pendiente</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Recordatorio en %n min</numerusform>
            <numerusform>Recordatorio en %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Marcar como en curso</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>El cliente está en el sitio</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>El cliente cambió de pestaña</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>El cliente salió del sitio</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Tiempo de respuesta superado</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>En %n hora</numerusform>
            <numerusform>En %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Próximo día laborable</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Devolver a la cola</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Acciones de contacto pendientes</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Buscar contactos</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Todos los proyectos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Todas las etapas</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Ningún contacto coincide con estos filtros.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Activa los contactos en la configuración del proyecto para empezar a construir relaciones con los clientes.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Etapa de la relación</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Etiquetas separadas por comas</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Nota privada sobre la relación</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Próxima acción</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>¿Qué hay que hacer?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Fecha y hora (hora del dispositivo)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>AAAA-MM-DD HH:mm. El recordatorio se mantiene al cerrar la conversación.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>En una semana</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Marcar acción como hecha</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Para vincular una conversación, abre la información del cliente y elige este contacto.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Introduce la fecha y la hora como AAAA-MM-DD HH:mm</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Introduce un nombre y asigna un responsable y una fecha a la próxima acción</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Miembro del equipo no disponible</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>¿Eliminar el contacto?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>Se eliminarán el contacto y su recordatorio. El historial de conversaciones se mantendrá.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>¿Desvincular la conversación?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>El historial de la conversación se mantendrá.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Abrir contacto</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Vincular un contacto existente</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>El contacto ha cambiado. Vuelve a cargarlo antes de guardar.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Contacto no encontrado</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>No se pudieron cargar los contactos</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>No se pudo guardar el contacto</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Elige un responsable con acceso al proyecto</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>La conversación ya está vinculada o no está disponible en este proyecto</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>El canal no está disponible</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>La ventana de respuesta se cerró o el canal no está disponible. Elige otro canal vinculado.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>La IA propone un borrador. Revisa las fuentes antes de enviar.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>El servicio de IA no está configurado.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Fuente de adquisición</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Resultados de las acciones</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Todas las conversaciones</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Analizando diagnósticos y buscando en las fuentes del proyecto…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Datos de la aplicación</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Ubicación aproximada</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Aproximada, según la IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Pide a un administrador que active el copiloto para este proyecto.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Navegador / SO</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Contexto actualizado</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>La conversación cambió. Actualiza la sugerencia.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>El copiloto busca en los artículos publicados y las conversaciones resueltas del proyecto. El texto depurado lo procesa el proveedor externo de búsqueda de conocimiento.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copiar dirección IP</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>No se pudo generar una respuesta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>No se pudieron cargar los datos de la aplicación</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>No se pudo cargar el copiloto</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>No se pudieron guardar los ajustes del copiloto</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Conversación actual</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Datos actualizados a las {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Análisis de diagnóstico</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Descargar informe</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Activar el copiloto para este proyecto</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>ID externo de la conversación</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Archivos no analizados (solo diagnósticos de texto y JSON)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Primera dirección IP</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Primera visita</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Hipótesis · requiere verificación</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>Geolocalización IP de DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Insertar como nota</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>El texto insertado sigue siendo un borrador. Solo tú puedes enviarlo.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>El enlace no está disponible</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>ID de usuario de MAX</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Red y ubicación</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>No se encontraron artículos de apoyo.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>No se encontraron conversaciones de apoyo.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Abrir artículo</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Abrir conversación</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Abrir en la aplicación</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Acciones del operador</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Actualizar sugerencia</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Respuesta al cliente</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Responder a</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Conversación resuelta</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>El estado resuelto no confirma que la solución funcionara.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>La búsqueda semántica no está disponible temporalmente. Se usa la búsqueda por palabras exactas.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>¿Enviar esta solicitud de acción a la aplicación conectada?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Dirección de envío</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Conversación similar</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Conversaciones similares</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Fuente no indicada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Enlace de suscripción</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>ID de usuario de Telegram</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>El índice del proyecto se está preparando. Solo se usan las fuentes disponibles.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>ID de usuario de VK</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>El contexto del visitante aparecerá tras su próxima visita al widget.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>ID de usuario de WWChat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mis plantillas</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Buscar una plantilla…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Guarda los cambios o descarta este borrador.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Editar plantilla de respuesta</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Nueva plantilla de respuesta</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Actualiza la vista previa después de editar la plantilla.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Proyecto de la vista previa</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Variables del proyecto</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Insertar variable</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Se aplica a</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Todos los proyectos disponibles</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Proyectos seleccionados</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Acceso a proyectos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>¿Eliminar la plantilla de respuesta?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Texto de la respuesta</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>El operador puede editar este texto antes de enviarlo.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Los valores se resuelven al insertar la plantilla en una conversación.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Aún no hay plantillas de respuesta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Selecciona un proyecto para previsualizar las variables.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Conversación con el cliente</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Buscar un cliente</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>No hay conversaciones disponibles para la vista previa.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Variables completadas</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Datos obtenidos a las</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Elige un objeto o actualiza los datos de origen.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>No se pudieron cargar las variables de la plantilla</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Introduce un título, el texto de la respuesta (hasta 8000 bytes) y, si quieres, un /atajo</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Este atajo ya lo usa otra plantilla</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Solo el propietario del espacio de trabajo puede gestionar las plantillas compartidas</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Elige todos los proyectos o al menos uno</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Esta plantilla ha cambiado. Vuelve a cargarla antes de guardar.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>Correo del cliente</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Nombre del operador</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Asistencia remota</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Solicitar compartir pantalla</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>No cerrar automáticamente</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Reanudar el cierre automático</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Mover al correo de servicio</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Reenviar mensajes</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Copiar enlace de la conversación</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Tomar la conversación</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Asignar la conversación</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Bloquear al cliente</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Desbloquear al cliente</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Acciones de la conversación</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Los mensajes y notificaciones nuevos están desactivados</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Mostrar cita y firma</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Ocultar cita y firma</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traducido</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Traducción enviada</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>¿Bloquear al cliente?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>¿Desbloquear al cliente?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Solo se recibirán los mensajes futuros. Los mensajes ignorados anteriormente no aparecerán.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>Los nuevos mensajes y archivos adjuntos de este cliente no llegarán a Quorvia. El historial se conservará y la conversación se resolverá.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Se aplica a esta conexión. El cliente no será notificado.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Idioma de respuesta</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>¿Mover la correspondencia?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Mover siempre aquí el correo de {sender}</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Valoraciones de clientes</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Aún no hay valoraciones de clientes</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent} % positivas · %n valoración</numerusform>
            <numerusform>{percent} % positivas · %n valoraciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Solo se cuentan las valoraciones enviadas</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Se muestran las últimas 50 valoraciones</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>No hay proyectos</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Conversación cerrada automáticamente</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} bloqueó al cliente</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} desbloqueó al cliente</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Asignada a {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} resolvió la conversación</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Conversación reabierta</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>El cliente bloqueó el bot</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Aceptado por Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Falló la entrega por Meta</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Entrega por Meta sin confirmar</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Enviando a Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Correo enviado</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Falló la entrega del correo</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Envío del correo sin confirmar</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Enviando correo…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Enviado desde {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Nota interna · solo tu equipo</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Reintentar correo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Acciones del mensaje</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Editar mensaje</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>No se pudo confirmar el envío. Reintentar puede entregar un correo duplicado.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Aceptado por Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Falló la entrega por Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Entrega por Telegram sin confirmar</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Enviando a Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Aceptado por Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Falló la entrega por Avito</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Entrega por Avito sin confirmar</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Enviando a Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Aceptado por VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>Falló la entrega por VK</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Entrega por VK sin confirmar</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Enviando a VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Aceptado por MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>Falló la entrega por MAX</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Entrega por MAX sin confirmar</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Enviando a MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Aceptado por WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>Falló la entrega por WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Entrega por WWChat sin confirmar</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Enviando a WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Reintentar transcripción</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>La transcripción de voz no está disponible</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>No se detectó voz</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Transcribiendo voz…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Descargando archivo adjunto…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>No se pudo descargar el archivo adjunto</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>No se pudo reproducir el mensaje de voz</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Resuelta · un nuevo mensaje reabrirá esta conversación.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n mensaje seleccionado</numerusform>
            <numerusform>%n mensajes seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Cancelar reenvío</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Envía una copia a un chat del equipo. El cliente no la verá.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Mensajes para reenviar</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Reenviar a</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Buscar un chat</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>No se encontraron chats</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat personal</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Chat grupal</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Comentario (opcional)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Los participantes ven el contenido reenviado. El acceso a la conversación de origen sigue los permisos del proyecto.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Elige un chat</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>No se pudo cargar el equipo</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>Quorvia está actualizado.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Hay una nueva versión de Quorvia lista. Elige «Reiniciar para actualizar» en el menú de la bandeja del sistema para instalarla ahora, o se instalará la próxima vez que se inicie Quorvia.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia no puede reiniciarse durante una llamada o una asistencia remota. Elige de nuevo «Reiniciar para actualizar» cuando hayan terminado.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia se instaló con el gestor de paquetes del sistema, que lo mantiene actualizado.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia no pudo actualizarse. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Nuevo chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Buscar chats</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Selecciona un chat del equipo</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Inicia una conversación con tu equipo</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Cargar mensajes anteriores</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>No se encontró el chat del equipo</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>No se pudieron cargar los mensajes</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Inicio de la conversación</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Mensaje al equipo</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Nuevo chat del equipo</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Participantes del chat</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Nombre del chat</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Buscar un compañero</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Crear chat</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Introduce un nombre para el chat</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Elige a los participantes del chat</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Solo el creador del chat o un administrador puede editar a los participantes</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Reenviado desde una conversación</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Quitar adjunto</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n participante</numerusform>
            <numerusform>%n participantes</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>Sin acceso a proyectos</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 proyecto</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Caduca: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Pendiente de revisión</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>La entrega requiere revisión</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>No está en cola</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Elige una decisión e introduce un motivo de 3–2000 caracteres</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Introduce límites válidos</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Incluidos los proyectos nuevos</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Solo los proyectos seleccionados</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Buscar un proyecto…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>No se encontraron proyectos</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>No hay proyectos seleccionados. Este operador no podrá ver conversaciones ni recibir notificaciones.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Las conversaciones y notificaciones se limitan a los proyectos accesibles.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Quitar el acceso devuelve a la cola las conversaciones activas asignadas.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Invitar a un nuevo operador</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>Correo del operador</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Enviar invitación</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Tu equipo</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Grupos de operadores</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Invitar operador</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Operadores y acceso a proyectos</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Miembros del equipo</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Invitaciones pendientes</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>No hay invitaciones pendientes.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revocar</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Acceso a proyectos guardado.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Invitación revocada.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>Correo de invitación en cola.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Grupo de operadores</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Los grupos enrutan las conversaciones. El acceso a proyectos se comprueba por separado.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Crea grupos como Gerentes, Consultores o Especialistas técnicos.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>Editar {name}</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Administración de la plataforma</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Ninguna solicitud coincide con este filtro.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Límites de aprobación</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agentes</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Almacenamiento (GB)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Créditos de IA mensuales</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Motivo de la decisión</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>El solicitante verá el motivo.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Ver solicitud</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>¿Aprobar la solicitud?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>¿Rechazar la solicitud?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Confirmar decisión</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Programa gratuito</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Sitio web, bot o app</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>Sobre el proyecto</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Planes de monetización</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Recursos solicitados</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Solicitudes al mes</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Notificación al propietario</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>Correo de recepción de la solicitud</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>Correo de la decisión</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Sin monetización</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Sin fines comerciales</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Historial de decisiones</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>No puedes revisar una solicitud de tu propio espacio de trabajo</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>El proyecto está archivado</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Miembros: %n</numerusform>
            <numerusform>Miembros: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Acceso a proyectos guardado. Conversaciones devueltas a la cola: %n</numerusform>
            <numerusform>Acceso a proyectos guardado. Conversaciones devueltas a la cola: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>La apariencia se guarda en este dispositivo</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Datos personales y preferencias</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre en el equipo</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Visible solo para tu equipo</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Nombre para los clientes</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Se muestra en los mensajes y en el estado del operador</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>Cómo te ven los clientes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Tu nombre público también se actualiza en el historial de conversaciones.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Idioma de traducción</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Documentos legales</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Política de reembolso y cancelación</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Horario de notificaciones</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Las notificaciones push solo se envían durante el horario laboral del espacio de trabajo y tu horario personal de notificaciones.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>Agentes de IA · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Gestión de la cuenta</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>Esta acción no se puede deshacer. Se eliminarán tu perfil, tus sesiones y tus mensajes de operador.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Espacios de trabajo que también se eliminarán:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Entiendo que estos espacios de trabajo y todas sus conversaciones se eliminarán de forma permanente.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Los demás espacios de trabajo se conservan. Las copias de seguridad caducan en 15 días y los registros de seguridad en 30 días.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirma tu correo electrónico</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Los nombres deben tener de 1 a 80 caracteres sin caracteres de control</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Introduce tu correo electrónico y tu contraseña actual</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Confirma la eliminación de los espacios de trabajo indicados</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>No hay cambios sin guardar</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Configurar horario</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Introduce una zona horaria válida y horas en formato HH:MM</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Guardar horario laboral</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Guardar horario de notificaciones</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Buscar zonas horarias…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>No se encontraron zonas horarias</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>Falta la lista de zonas horarias del sistema, así que solo se ofrecen las zonas más comunes.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrado</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moscú</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Samara</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Ekaterimburgo</translation>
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
        <translation>Krasnoyarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Yakutsk</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Magadán</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Kamchatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Dirección de autorización no válida</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Notificaciones de Telegram</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>Notificaciones de MAX</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Recibe notificaciones en Telegram sin instalar la aplicación Quorvia. Lee los mensajes y archivos adjuntos de los clientes y responde directamente en Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Recibe notificaciones en MAX sin instalar la aplicación Quorvia. Lee los mensajes y archivos adjuntos de los clientes y responde directamente en MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Desconectar Telegram</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>Desconectar MAX</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Conectar Telegram</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>Conectar MAX</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Abre el bot, pulsa Iniciar y vuelve aquí para confirmar tu cuenta de Telegram.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Abre el bot, pulsa Iniciar y vuelve aquí para confirmar tu cuenta de MAX.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Cuenta de Telegram</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>Cuenta de MAX</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Confirmar esta cuenta de Telegram</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Confirmar esta cuenta de MAX</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Abrir Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Abrir MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Se aplican tu acceso a proyectos y tu horario de notificaciones. Usa /stop en el bot o desconecta aquí para detener las notificaciones.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Las notificaciones de Telegram no están configuradas</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>Las notificaciones de MAX no están configuradas</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Pulsa Abrir Telegram abajo para continuar.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Pulsa Abrir MAX abajo para continuar.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Justo ahora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Todo al día</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Aún no hay notificaciones</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>No se pudieron cargar las notificaciones</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>No se pudieron actualizar las notificaciones</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>El cliente espera una respuesta</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>El visitante salió del sitio web</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Tiempo de respuesta superado</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Acciones de notificaciones</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Notificaciones de los últimos 7 días</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>Hace %n h</numerusform>
            <numerusform>Hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Notificaciones sin leer: %n</numerusform>
            <numerusform>Notificaciones sin leer: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Llamada de voz entrante</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>En llamada</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Llamada finalizada</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>La llamada ha fallado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Grabación incompleta</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Finalizar llamada</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Rechazar llamada</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Atajo: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Ir a la llamada: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>No se pudo conectar la llamada</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Facturación y pagos</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Pagado hasta el {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Periodo de transición</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Disponible mediante el programa</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Plan base del espacio</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Plan actual</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Límites concedidos</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Revisión de solicitudes</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n agente</numerusform>
            <numerusform>%n agentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n crédito de IA</numerusform>
            <numerusform>%n créditos de IA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n resolución no tiene operador asignado.</numerusform>
            <numerusform>%n resoluciones no tienen operador asignado.</numerusform>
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
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Anual −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Gratis: sitio web, Telegram, WWChat y reenvío de correo.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Todas las funciones principales están incluidas en los planes de pago. Los paquetes de IA son provisionales.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Agente adicional: {price}/mes</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Proyecto sin monetización</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Proyecto sin ánimo de lucro</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Todas las funciones Business gratis durante 6 meses</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Todas las funciones Business gratis durante un año</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>Bajo solicitud · Para el proyecto elegido</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Facturado anualmente: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>IA: paquete de prueba</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Conversaciones ilimitadas</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Todos los canales disponibles</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Acerca de este plan</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Plan gratuito · 3 agentes</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>TU PLAN DE PAGO</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Renovación manual · Sin cargos automáticos</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Último pago</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Renovar {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Funciones Business</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Transición hasta el {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Disponible hasta el {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business mediante el programa gratuito</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Todas las funciones Business están incluidas en tu programa gratuito.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Las funciones Business solo se aplican al proyecto aprobado.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Los beneficios del programa siguen disponibles junto a tu plan de pago.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Elige un plan de pago antes de que termine el periodo de transición.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Los pagos aún no están disponibles. Tu acceso actual no cambiará.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Programa para startups</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>Créditos de IA</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Los límites del plan se aplican a los recursos nuevos. Los créditos de IA son provisionales y no se cobran.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Uso por proyecto</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Los paquetes gratuitos de proyectos se contabilizan por separado.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Los archivos de los chats del equipo se incluyen en el almacenamiento. Los archivos reenviados se cuentan una vez.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>Solicitudes de IA en el periodo</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>Son solicitudes al proveedor, con reintentos, no créditos facturables.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Recursos adicionales</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>Los paquetes de IA y el almacenamiento extra estarán disponibles cuando empiece la facturación.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>La recarga automática está desactivada</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Las respuestas normales funcionan sin créditos de IA.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitudes</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Traducciones entrantes</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Vistas previas de respuestas</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>Sugerencias de IA</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Respuestas del consultor de IA</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>Verificaciones de respuestas de IA</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Búsqueda en el historial</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Actualizaciones de conocimiento</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Aún sin ventas ni cobros</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Sin actividad comercial</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Informaré de cualquier inicio de monetización.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Enviar solicitud</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>La decisión aparecerá aquí tras la revisión.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>Este proyecto no tiene ventas, planes de pago ni cobros.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>Este proyecto no tiene actividad comercial.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Crea un proyecto antes de solicitar.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>La revisión tarda hasta 72 horas. Te enviaremos el resultado por correo.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Tu solicitud está pendiente de revisión. La decisión aparecerá aquí.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Retirar solicitud</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Qué obtienes</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Todas las funciones Business</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Hasta 15 agentes</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Límites separados de archivos e IA</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 meses · Renovable</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Un año · Renovable</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>El programa solo se aplica al proyecto elegido.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>Cuando empiecen las ventas</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 días para elegir un plan de pago. El historial de conversaciones se conserva.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Las donaciones sin beneficios de pago se permiten en proyectos sin ánimo de lucro.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Historial de solicitudes</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Elige un proyecto.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Añade un enlace a un sitio, bot o aplicación.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Escribe entre 10 y 4000 caracteres.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Escribe entre 3 y 2000 caracteres.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Indica entre 1 y 10.000 agentes.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Indica entre 0 y 10.000.000 solicitudes al mes.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Confirma ambas declaraciones del programa.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Recibo emitido</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Recibo de Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>El recibo requiere atención</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>El recibo se está preparando</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>No se pudo cargar la facturación</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Revisa los campos de la solicitud y las confirmaciones</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>No se pudo guardar la solicitud</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Esta solicitud ya se utilizó</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Ya existe una solicitud pendiente</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Demasiadas solicitudes. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>La solicitud ya no está pendiente</translation>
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
        <translation>Tráfico web, conversaciones y rendimiento del equipo</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>No se pudieron cargar las estadísticas</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Conversaciones nuevas</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abiertas ahora</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Cola actual, sin importar el periodo</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Resueltas en el periodo</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Primera respuesta · mediana</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Conversaciones por día</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Tráfico del sitio</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Las visitas terminan tras 30 minutos sin eventos registrados. Los visitantes son aproximados y se cuentan por separado en cada sitio.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Vistas de página</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Visitantes del sitio</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Visitas con el chat abierto</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Visitas con un mensaje</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Conversión de visita a mensaje</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Visitantes nuevos: {new}; recurrentes: {returning}. Según el historial conservado.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Más detalles del tráfico</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Páginas populares · vistas</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Campañas · visitas</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Sitios · vistas</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>La recopilación empieza con el widget actualizado. Se excluyen los widgets bloqueados y las exclusiones de privacidad. Los detalles del tráfico se guardan 100 días.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>No hay visitas al sitio en este periodo.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>Por canal</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>No hay conversaciones en este periodo.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Los mensajes automáticos y las notas internas no cuentan para el tiempo de primera respuesta.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Cada conversación se cuenta una vez por periodo al resolverse. El tiempo de respuesta incluye horas no laborables.</translation>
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
        <translation>Mini App de Telegram</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Fuentes y páginas de entrada</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Fuente → proyecto y sitio → página de entrada</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Buscar fuentes</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Todos los tipos de fuente</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Referencia / campaña</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Pago / inicio de sesión</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Dentro del sitio</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Fuente desconocida</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Ninguna visita coincide con estos filtros.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Proyecto / sitio</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Página de entrada</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} de {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>{visits} visitas · {converted} con un mensaje</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Los dominios de pago e inicio de sesión se agrupan por nombre de host. Una fuente desconocida puede indicar una visita directa o un referente ausente.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Acción completada</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>La acción falló</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>URL del webhook de acciones</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Las acciones se registran en el registro de actividad.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Añadir notas internas</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Administración · solo administradores</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Actividad de los agentes</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Todos los proyectos a los que tengo acceso</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Una selección vacía incluye a todos los que tienen acceso al proyecto.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Analítica (administradores)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analiza los informes de Pellorand de la última semana. Encuentra las causas de los fallos de conexión y propón respuestas.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>¿Aplicar la retención a todos los eventos de los proyectos?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Asignados a mí</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>Esperando el resultado del origen</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Comprueba el resultado en el sistema de origen</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Tomar el evento</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Los formatos de configuración de los clientes varían. Usa este endpoint con una clave API Bearer; no se necesita OAuth.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copiar la clave</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>No se pudieron cargar los ajustes de MCP</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>No se pudo enviar la acción. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Crea un proyecto, conecta sus canales y dirige las solicitudes al grupo de soporte técnico.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Crear clave</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Crear origen</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>Crear proyectos y hacer cambios en todo el espacio de trabajo requiere acceso a todos los proyectos.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Resumen diario</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Días que se conservan los eventos. Cero conserva todo el historial.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Eliminación y rotación de claves</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>Correo, base de conocimiento y ajustes</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Retención de eventos</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Orígenes de eventos</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Guía de la API de eventos</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Callbacks fallidos</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Ocultar actividad</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>He guardado la clave</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Notificaciones inmediatas</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Incluidos los proyectos futuros</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Integraciones, campos y webhooks</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>Servidor MCP</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Migración y configuración</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificaciones</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Mis claves</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Nueva clave MCP</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Aún no hay claves MCP</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Aún no hay actividad de agentes</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Aún no hay orígenes de eventos</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>No hay eventos para estos filtros</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Notificar en caso de escalado</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Notificar al recuperarse</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Conjunto de permisos</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Proyectos y conexiones</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Leer adjuntos e informes de diagnóstico</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Leer conversaciones y datos de clientes</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Recibidos en 24 horas</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Reemplazar clave</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>¿Reemplazar la clave del origen?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Revocar la clave MCP</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Revocar clave</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>¿Revocar la clave del origen?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Revocada</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Enrutamiento, grupos y acceso</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Guarda esta clave ahora</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Guarda ahora la clave de este origen</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Escenarios y plantillas de respuesta</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Selecciona un origen de eventos</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Selecciona un operador</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Selecciona un proyecto</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Enviar respuestas a los clientes</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Enviar evento de prueba</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Enviando la acción…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>El permiso de envío se concede por separado. Leer informes no envía nada a los clientes.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Mostrar actividad</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Nombre del origen</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Ajustes del origen</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>El agente perderá de inmediato el acceso con esta clave.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>La clave está vinculada a tu cuenta y a tu espacio de trabajo. Los agentes solo acceden a los datos que tienes permitidos.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Esta acción se enviará al sistema de origen.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Esta clave se muestra una sola vez. Guárdala en los ajustes de tu agente y no la compartas en chats ni en código fuente.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leídos</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Ejemplo de uso</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Visible para los grupos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Secreto de firma del webhook</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>Qué puede hacer el agente</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Claves del espacio de trabajo</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 días</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Pantalla remota</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Dominio personalizado</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Usa tu propia dirección de soporte. El enlace estándar de Quorvia seguirá funcionando.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Guarda el centro de ayuda antes de conectar un dominio</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Conectar dominio</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Comprobar DNS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>Configurando HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>HTTPS requiere atención</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>Esperando el DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>No se pudo comprobar el dominio personalizado</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>No se encontró el registro TXT de verificación.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>El dominio aún no apunta a Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Este dominio ya está conectado a otro centro de ayuda</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Aún no se pudo emitir HTTPS. Comprueba el DNS y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>La configuración de HTTPS requiere atención. Reintenta o contacta con soporte.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Abrir centro de ayuda</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Publica el centro de ayuda para que esta dirección esté disponible.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Añade estos registros DNS en tu proveedor de dominio. Conserva ambos registros después de conectar.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>HTTPS se configura y renueva automáticamente tras la verificación DNS.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>¿Desconectar el dominio personalizado?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>La dirección estándar de Quorvia y todos los artículos seguirán disponibles.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Las direcciones del logotipo y de la política de privacidad deben empezar por https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Guarda tu borrador antes de salir.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Guardar borrador</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Despublicar</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Los cambios son privados hasta que publiques.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Versión publicada</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Dirección pública</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nombre de la marca</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sitio web</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>URL del logotipo</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>URL de la política de privacidad</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Color principal</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Usa enlaces HTTPS</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Idioma de respaldo</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Mostrar chat de soporte</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>El chat del centro usa los escenarios y el acceso de operadores de este proyecto.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Idioma del contenido</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Las traducciones que faltan usan el idioma de respaldo.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Saludo del chat</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Título del tema</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Añadir tema</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Pregunta frecuente</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Sin tema</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Texto sin formato. Los enlaces HTTPS son clicables.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Añadir pregunta frecuente</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Notificaciones de servicio fuera de la cola de soporte</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Buzón</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Selecciona un buzón para gestionar sus reglas</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Buscar correo</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrantes</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Aún no hay correo de servicio aquí.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Selecciona un mensaje para leerlo.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Crear conversación</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>Los nuevos hilos de este remitente seguirán yendo al correo de servicio según el tipo de dirección o la regla actual.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Reglas de correo</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Sin asignación de operador ni notificaciones de soporte.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Este hilo entrará en la cola de soporte. Las nuevas respuestas seguirán siendo mensajes de soporte.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Todos los buzones</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>El correo nuevo que coincida va al correo de servicio. Los hilos existentes mantienen su tipo.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Si el remitente coincide</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Dirección exacta</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Dominio del remitente</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Acción: enviar al correo de servicio</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Guardar regla</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Pantalla del cliente</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Reducir la vista</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Ampliar la vista</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Detener la asistencia</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Detener el uso compartido</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>Esperando el permiso del cliente</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Conectando la pantalla compartida…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Haz clic en la pantalla para usar el ratón y el teclado. El cliente puede detener la asistencia en cualquier momento.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Solo visualización de pantalla. Sin grabación ni control remoto.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Mostrar la pantalla</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Pide al cliente el código que aparece en Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Código de conexión</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Invitación enviada</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Ofrecer asistencia en el chat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>No se pudo solicitar la pantalla compartida</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Pantalla compartida detenida</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Se perdió la conexión de la pantalla compartida</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Pantalla compartida no disponible</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Asistencia remota no disponible</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>La reproducción de vídeo no está disponible en este ordenador</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>No se puede conectar con el servicio. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Comprobar conexión</translation>
    </message>
</context>
</TS>
