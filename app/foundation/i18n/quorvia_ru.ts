<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Подождите…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Это поле обязательно</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Введите корректный адрес эл. почты</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Не удалось открыть браузер</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Войдите снова</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Сеанс завершён. Уведомления для этого аккаунта приостановлены. Войдите снова, чтобы возобновить их.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Истекло время ожидания подключения для входа. Проверьте подключение или VPN и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Не удалось подключиться к серверу входа. Проверьте подключение или VPN и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Не удалось выйти. Повторите попытку.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Ваш аккаунт удалён.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>Ожидание системного хранилища паролей…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>Системное хранилище паролей недоступно. Этот вход не будет сохранён.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Аккаунты и регионы</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Сменить пространство</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Международный</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Россия (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>Международный (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Рабочее пространство</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>Исходный диалог недоступен, или у вас нет доступа к проекту.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Мои</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Решённые</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>В архив</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Диалоги</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Командные чаты</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Администрирование</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Управлять в браузере</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Переподключение</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Предложить ответ</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Информация о клиенте</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>Подсказка ИИ</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>Рабочее пространство изменилось. Откройте шаблоны ответов заново.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Не удалось сохранить язык. Повторите попытку.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Войдите в рабочее пространство, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Войдите с рабочим аккаунтом. Приглашение можно запросить у администратора.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Создать пространство в браузере</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Сброс пароля</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Отправить ссылку</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Назад ко входу</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Если такой аккаунт существует, мы отправим ссылку для сброса пароля.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Подтвердите адрес {email}, чтобы получать уведомления по эл. почте. Откройте ссылку из нашего письма; если не можете его найти, проверьте папку «Спам».</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Отправить повторно</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>Адрес подтверждён</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>Не удалось проверить эл. почту. Повторите попытку.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Новое письмо с подтверждением поставлено в очередь.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Адрес ещё не подтверждён. Откройте ссылку из письма.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Открыть Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Выйти из Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Посетитель сайта</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Посетитель</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} подключился к диалогу</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>%n мин назад</numerusform>
            <numerusform>%n мин назад</numerusform>
            <numerusform>%n мин назад</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>в очереди</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>отправляется</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>доставлено</translation>
    </message>
    <message>
        <source>started</source>
        <translation>начато</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>Очередь отправки заполнена</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Не удалось сохранить сообщение</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>Вложение недоступно</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Не удалось загрузить вложение</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Размер файла не должен превышать 20 МБ</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Шаблоны ответов</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Немного помощи — это уже много.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Выберите диалог, чтобы начать отвечать.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Служебная почта</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Аналитика</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Заявки на бесплатную программу</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>База знаний</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Рабочие часы</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Рабочие часы рабочего пространства</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Настройки рабочего пространства</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>Виджет использует это расписание, чтобы собирать контакты в нерабочее время. Сейчас проекты наследуют его.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Статьи и вопросы</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Выберите проект, чтобы управлять его статьями, вопросами и справочным центром.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Время ответа и уведомления</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>SLA считает рабочее время с первого сообщения клиента без ответа. Внутренние заметки не останавливают таймер.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Предложить e-mail через (минут)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Напомнить оператору через (минут)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Оповестить администратора через (минут)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Повторять напоминание каждые (минут)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>Сбор e-mail предлагается только в чатах на сайте. Другие каналы получают напоминания SLA без запроса e-mail.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Проверьте ограничения времени ответа</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Настройки ответа сохранены</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia не может открыть свою папку данных</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia не может открыть свою папку данных: диск заполнен</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia не может открыть свою папку данных: доступ запрещён</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Этот диалог вам больше недоступен.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>К последним сообщениям</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n новое сообщение</numerusform>
            <numerusform>%n новых сообщения</numerusform>
            <numerusform>%n новых сообщений</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>История диалога</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>Клиент печатает…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Посетитель печатает…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Ещё не отправлено</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Напишите ответ…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Поиск по диалогам…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Назад к диалогам</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Не удалось загрузить диалоги</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Нет диалогов, подходящих под этот фильтр.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Здесь появятся новые диалоги с клиентами.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Подключите свой сайт в веб-кабинете.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Новый диалог</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Ассистент</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Клиент заблокирован</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Внутренняя заметка</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Напишите внутреннюю заметку…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Редактирование сообщения</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Отменить редактирование</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Новое сообщение снова откроет этот диалог.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Режим ответа</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Выбрать шаблон ответа</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Загрузка вложения…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Удалить {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Прикрепить файл</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Инструменты ответа</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Шаблон ответа</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Перевести и отправить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Канал отключён. История диалога доступна только для чтения.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Проект в архиве · история диалога доступна только для чтения.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Если вернуться, черновик сохранится.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Вернуться к ответу</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Отправить оригинал</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Интеграция приложения</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Веб-приложение</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Черновик сохранён — нажмите «Отправить», чтобы повторить.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Выберите язык ответа</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>Перевод недоступен</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Проверьте перевод</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>Клиент получит</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Фото или снимок экрана</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосовое сообщение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Не удалось вставить файл</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>До 2 минут. Прослушайте перед отправкой.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Прослушать запись</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Прикрепить запись</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Не удалось записать звук. Проверьте доступ к микрофону.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Не удалось воспроизвести звук</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>Ответ слишком длинный. Сократите черновик, прежде чем вставлять шаблон.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Название или /команда</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Личные</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>Подходящих шаблонов нет</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Общий шаблон</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Личный шаблон</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Неизвестные переменные</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Нет значений</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Предпросмотр шаблона</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Выбранный объект</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Выберите объект</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Не удалось подставить переменные шаблона</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>Предпросмотр не отправляет сообщение клиенту.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Вставить в ответ</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Оценка клиента: хорошо</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Оценка клиента: плохо</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Без темы</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>Ответ уйдёт на другой адрес</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Анкета клиента</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Дождитесь окончания загрузки файлов</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Перехватить диалог</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Автозакрытие приостановлено</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>Ждём клиента · закроется через %n мин</numerusform>
            <numerusform>Ждём клиента · закроется через %n мин</numerusform>
            <numerusform>Ждём клиента · закроется через %n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>Ждём клиента · закроется через %n час</numerusform>
            <numerusform>Ждём клиента · закроется через %n часа</numerusform>
            <numerusform>Ждём клиента · закроется через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>Ждём клиента · закроется через %n день</numerusform>
            <numerusform>Ждём клиента · закроется через %n дня</numerusform>
            <numerusform>Ждём клиента · закроется через %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Напоминания каждый час</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Пора напомнить</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Напомним через %n мин</numerusform>
            <numerusform>Напомним через %n мин</numerusform>
            <numerusform>Напомним через %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Взять в работу</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>Клиент на сайте</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>Клиент переключился на другую вкладку</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>Клиент ушёл с сайта</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Превышено время ответа</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>Ждёт ответа</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>Через %n час</numerusform>
            <numerusform>Через %n часа</numerusform>
            <numerusform>Через %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Следующий рабочий день</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Вернуть в очередь</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Запланированные действия по контактам</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Поиск контактов</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Все проекты</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Просрочено</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Все этапы</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Нет контактов, подходящих под эти фильтры.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Включите контакты в настройках проекта, чтобы начать выстраивать отношения с клиентами.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Не назначен</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Этап отношений</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Ответственный</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Теги через запятую</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Личная заметка об отношениях</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Следующее действие</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Что нужно сделать?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Дата и время (время устройства)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>ГГГГ-ММ-ДД ЧЧ:мм. Напоминание сохранится после закрытия диалога.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>Через неделю</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Отметить выполненным</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Чтобы привязать диалог, откройте информацию о клиенте и выберите этот контакт.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Написать</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Удалить контакт</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Введите дату и время в формате ГГГГ-ММ-ДД ЧЧ:мм</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Введите имя и назначьте ответственного и дату следующего действия</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Недоступный сотрудник</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Удалить контакт?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>Контакт и его напоминание будут удалены. История диалогов сохранится.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Отвязать диалог?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>История диалога сохранится.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Открыть контакт</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Привязать существующий контакт</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>Контакт изменился. Обновите его перед сохранением.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Контакт не найден</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Не удалось загрузить контакты</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Не удалось сохранить контакт</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Выберите ответственного с доступом к проекту</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>Диалог уже привязан или недоступен в этом проекте</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>Канал недоступен</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>Окно ответа закрыто или канал недоступен. Выберите другой привязанный канал.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>ИИ предлагает черновик. Проверьте источники перед отправкой.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>Сервис ИИ не настроен.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Источник перехода</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Результаты действий</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Все диалоги</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Анализируем диагностику и ищем по источникам проекта…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Данные приложения</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Примерное местоположение</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Примерно, по IP-адресу</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Статьи</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Попросите администратора включить копилота для этого проекта.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Браузер / ОС</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Контекст обновлён</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>Диалог изменился. Обновите подсказку.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>Копилот ищет по опубликованным статьям и решённым диалогам проекта. Очищенный текст обрабатывает внешний поставщик поиска по базе знаний.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Копировать IP-адрес</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Не удалось подготовить ответ. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Не удалось загрузить данные приложения</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Не удалось загрузить копилота</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Не удалось открыть ссылку</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Не удалось сохранить настройки копилота</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Текущий диалог</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Данные обновлены в {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Диагностический анализ</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Скачать отчёт</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Включить копилота для проекта</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>Внешний ID диалога</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Файлы не проанализированы (только текстовая и JSON-диагностика)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Первый IP-адрес</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Первый визит</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Гипотеза · требует проверки</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>IP-геолокация от DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Вставить как заметку</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>Вставленный текст остаётся черновиком. Отправить его можете только вы.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>Ссылка недоступна</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>ID пользователя MAX</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Сеть и местоположение</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>Подходящих статей не найдено.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>Подходящих диалогов не найдено.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Открыть статью</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Открыть диалог</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Открыть в приложении</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Действия оператора</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Обновить подсказку</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Ответ клиенту</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Ответить на</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Решённый диалог</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>Статус «решён» не подтверждает, что проблема решена.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>Смысловой поиск временно недоступен. Используется поиск по точным словам.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Отправить запрос на это действие в подключённое приложение?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Адрес отправки</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Похожий диалог</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Похожие диалоги</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Источник не передан</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Ссылка на подписку</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>ID пользователя Telegram</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>Индекс проекта ещё готовится. Используются только доступные источники.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>ID пользователя VK</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>Данные посетителя появятся после его следующего визита в виджет.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>ID пользователя WWChat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Мои шаблоны</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Найти шаблон…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Сохраните изменения или отмените черновик.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Редактирование шаблона</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Новый шаблон ответа</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Обновите предпросмотр после изменения шаблона.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Название шаблона</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Проект для предпросмотра</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Переменные проекта</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Вставить переменную</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Применяется к</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Все доступные проекты</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Выбранные проекты</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Доступ к проектам</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Удалить шаблон ответа?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Текст ответа</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>Оператор может изменить этот текст перед отправкой.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Значения подставляются при вставке шаблона в диалог.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Шаблонов ответов пока нет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Выберите проект, чтобы увидеть переменные.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Диалог с клиентом</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Найти клиента</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>Нет диалогов для предпросмотра.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Заполнено переменных</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Данные получены</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Выберите объект или обновите исходные данные.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Не удалось загрузить переменные шаблона</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Выберите проект</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Укажите название, текст ответа (до 8000 байт) и при желании /команду</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Эта команда уже используется в другом шаблоне</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Общими шаблонами может управлять только владелец рабочего пространства</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Выберите все проекты или хотя бы один проект</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Шаблон изменился. Обновите страницу перед сохранением.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>E-mail клиента</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Имя оператора</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Удалённая помощь</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Запросить показ экрана</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Не закрывать автоматически</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Возобновить автозакрытие</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Переместить в служебную почту</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Переслать сообщения</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Скопировать ссылку на диалог</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Решить</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Открыть снова</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Взять диалог</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Назначить диалог</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Заблокировать клиента</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Разблокировать клиента</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Действия с диалогом</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Новые сообщения и уведомления отключены</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Показать цитату и подпись</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Скрыть цитату и подпись</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Переведено</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Отправлен перевод</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Заблокировать клиента?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Разблокировать клиента?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Будут приходить только новые сообщения. Ранее проигнорированные сообщения не появятся.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>Новые сообщения и вложения от этого клиента не будут попадать в Quorvia. История сохранится, а диалог будет закрыт.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Действует для этого подключения. Клиент не получит уведомления.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Язык ответа</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Переместить переписку?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Всегда отправлять сюда почту от {sender}</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Оценки клиентов</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Оценок клиентов пока нет</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent}% положительных · %n оценка</numerusform>
            <numerusform>{percent}% положительных · %n оценки</numerusform>
            <numerusform>{percent}% положительных · %n оценок</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Учитываются только отправленные оценки</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Показаны последние 50 оценок</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>Нет проектов</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Диалог закрыт автоматически</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} заблокировал(а) клиента</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} разблокировал(а) клиента</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Назначено: {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} завершил(а) диалог</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Диалог открыт снова</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>Клиент заблокировал бота</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Принято Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Meta не доставила сообщение</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Доставка через Meta не подтверждена</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Отправка в Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Письмо отправлено</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Письмо не доставлено</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Отправка письма не подтверждена</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Отправка письма…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Отправлено со страницы {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Внутренняя заметка · только для команды</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Отправить письмо повторно</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Действия с сообщением</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Изменить сообщение</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Переслать</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>Отправку не удалось подтвердить. Повторная отправка может доставить письмо дважды.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Принято Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Telegram не доставил сообщение</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Доставка через Telegram не подтверждена</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Отправка в Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Принято Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Avito не доставил сообщение</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Доставка через Avito не подтверждена</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Отправка в Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Принято VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>VK не доставил сообщение</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Доставка через VK не подтверждена</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Отправка в VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Принято MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>MAX не доставил сообщение</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Доставка через MAX не подтверждена</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Отправка в MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Принято WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>WWChat не доставил сообщение</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Доставка через WWChat не подтверждена</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Отправка в WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Повторить расшифровку</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>Расшифровка голоса недоступна</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>Речь не обнаружена</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Расшифровка голоса…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Загрузка вложения…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Не удалось скачать вложение</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Не удалось воспроизвести голосовое сообщение</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Следующее изображение</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Решён · новое сообщение снова откроет диалог.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>Выбрано %n сообщение</numerusform>
            <numerusform>Выбрано %n сообщения</numerusform>
            <numerusform>Выбрано %n сообщений</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Отменить пересылку</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Отправьте копию в командный чат. Клиент её не увидит.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Сообщения для пересылки</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Переслать в</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Найти чат</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>Чаты не найдены</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Личный чат</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Групповой чат</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Комментарий (необязательно)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Участники увидят пересланное. Доступ к исходному диалогу определяется правами в проекте.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Выберите чат</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Не удалось загрузить команду</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Показать полностью</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>У вас последняя версия Quorvia.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Новая версия Quorvia готова. Выберите «Перезапустить для обновления» в меню значка в трее, чтобы установить её сейчас, или она установится при следующем запуске Quorvia.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Перезапустить для обновления</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia не может перезапуститься во время звонка или удалённой помощи. Выберите «Перезапустить для обновления» ещё раз после их завершения.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia установлен через менеджер пакетов системы, который и обновляет его.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia не удалось обновиться. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Новый чат</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Поиск чатов</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Выберите чат команды</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Начните разговор с командой</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Загрузить более ранние сообщения</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Чат команды не найден</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Не удалось загрузить сообщения</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Начало переписки</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Сообщение команде</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Новый чат команды</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Участники чата</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Название чата</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Найти коллегу</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Создать чат</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Введите название чата</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Выберите участников чата</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Изменять участников может только создатель чата или администратор</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Переслано из разговора</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Удалить вложение</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n участник</numerusform>
            <numerusform>%n участника</numerusform>
            <numerusform>%n участников</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>Нет доступа к проектам</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 проект</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Истекает: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Одобрена</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонена</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Отозвана</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>Доставку нужно проверить</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Не поставлено в очередь</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Выберите решение и укажите причину длиной 3–2000 символов</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Укажите допустимые лимиты</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Включая новые проекты</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Только выбранные проекты</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Найти проект…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>Проекты не найдены</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>Проекты не выбраны. Оператор не сможет видеть диалоги и получать уведомления.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Диалоги и уведомления ограничены доступными проектами.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>При снятии доступа назначенные активные диалоги возвращаются в очередь.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Пригласить нового оператора</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>Email оператора</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Отправить приглашение</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Ваша команда</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Группы операторов</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Пригласить оператора</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Операторы и доступ к проектам</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Участники команды</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Ожидающие приглашения</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>Нет ожидающих приглашений.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Отозвать</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Доступ к проектам сохранён.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Приглашение отозвано.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>Письмо с приглашением поставлено в очередь.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Группа операторов</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Группы распределяют диалоги. Доступ к проектам проверяется отдельно.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Создайте группы, например «Менеджеры», «Консультанты» или «Технические специалисты».</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>Изменить {name}</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Администрирование платформы</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Нет заявок по этому фильтру.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Лимиты одобрения</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Агенты</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Хранилище (ГБ)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>ИИ-кредиты в месяц</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Причина решения</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>Причину увидит заявитель.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Открыть заявку</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Одобрить заявку?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Отклонить заявку?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Подтвердить решение</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 месяцев</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Заявитель</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Бесплатная программа</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Сайт, бот или приложение</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>О проекте</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Планы монетизации</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Запрошенные ресурсы</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Обращений в месяц</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Уведомление владельца</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>Письмо о получении заявки</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>Письмо о решении</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Без монетизации</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Некоммерческий</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>История решений</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>Нельзя рассматривать заявку из своего рабочего пространства</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>Проект в архиве</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n проект</numerusform>
            <numerusform>%n проекта</numerusform>
            <numerusform>%n проектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Участников: %n</numerusform>
            <numerusform>Участников: %n</numerusform>
            <numerusform>Участников: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Доступ к проектам сохранён. Диалогов возвращено в очередь: %n</numerusform>
            <numerusform>Доступ к проектам сохранён. Диалогов возвращено в очередь: %n</numerusform>
            <numerusform>Доступ к проектам сохранён. Диалогов возвращено в очередь: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>Оформление сохраняется на этом устройстве</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Личные данные и настройки</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Имя в команде</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Видно только коллегам</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Имя для клиентов</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Показывается в сообщениях и статусе оператора</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>Как вас видят клиенты</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Публичное имя обновится и в истории переписки.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Как язык интерфейса</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Юридические документы</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Политика возврата и отмены</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Часы уведомлений</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Push-уведомления приходят только в рабочие часы пространства и в ваши личные часы уведомлений.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>ИИ-агенты · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Управление аккаунтом</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>Это действие необратимо. Ваш профиль, сеансы и ваши сообщения оператора будут удалены.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Пространства, которые тоже будут удалены:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Я понимаю, что эти пространства и все их диалоги будут удалены навсегда.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Другие пространства останутся. Резервные копии удаляются в течение 15 дней, журналы безопасности — в течение 30 дней.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Подтвердите e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Имена должны содержать от 1 до 80 символов без управляющих символов</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Введите e-mail и текущий пароль</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Подтвердите удаление перечисленных пространств</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Нет несохранённых изменений</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Настроить расписание</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Укажите часовой пояс и время в формате ЧЧ:ММ</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Сохранить рабочие часы</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Сохранить часы уведомлений</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Поиск часового пояса…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>Часовые пояса не найдены</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>Системный список часовых поясов не найден, поэтому предлагаются только основные пояса.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Калининград</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Москва</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Самара</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Екатеринбург</translation>
    </message>
    <message>
        <source>Omsk</source>
        <translation>Омск</translation>
    </message>
    <message>
        <source>Novosibirsk</source>
        <translation>Новосибирск</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Красноярск</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Иркутск</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Якутск</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Владивосток</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Магадан</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Камчатка</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Неверный адрес авторизации</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Уведомления в Telegram</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>Уведомления в MAX</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Получайте уведомления в Telegram без установки приложения Quorvia. Читайте сообщения и вложения клиентов и отвечайте прямо в Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Получайте уведомления в MAX без установки приложения Quorvia. Читайте сообщения и вложения клиентов и отвечайте прямо в MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Отключить Telegram</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>Отключить MAX</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Подключить Telegram</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>Подключить MAX</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Откройте бота, нажмите «Старт» и вернитесь сюда, чтобы подтвердить аккаунт Telegram.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Откройте бота, нажмите «Старт» и вернитесь сюда, чтобы подтвердить аккаунт MAX.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Аккаунт Telegram</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>Аккаунт MAX</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Подтвердить этот аккаунт Telegram</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Подтвердить этот аккаунт MAX</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Открыть Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Открыть MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Действуют ваш доступ к проектам и часы уведомлений. Чтобы остановить уведомления, отправьте боту /stop или отключитесь здесь.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Уведомления в Telegram не настроены</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>Уведомления в MAX не настроены</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Нажмите «Открыть Telegram» ниже, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Нажмите «Открыть MAX» ниже, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Прочитать все</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Всё прочитано</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Уведомлений пока нет</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Не удалось загрузить уведомления</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Не удалось обновить уведомления</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>Клиент ждёт ответа</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>Посетитель покинул сайт</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Время ответа превышено</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Действия с уведомлениями</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Уведомления за последние 7 дней</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Непрочитанные уведомления: %n</numerusform>
            <numerusform>Непрочитанные уведомления: %n</numerusform>
            <numerusform>Непрочитанные уведомления: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Входящий голосовой звонок</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>Идёт звонок</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Звонок завершён</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Звонок не удался</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Запись неполная</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Завершить звонок</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Отклонить звонок</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Сочетание клавиш: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Перейти к звонку: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Не удалось соединить звонок</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Оплата и тарифы</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Оплачено до {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Переходный период</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Доступно по программе</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Базовый тариф пространства</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Текущий тариф</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Выделенные лимиты</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Проверка заявок</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n агент</numerusform>
            <numerusform>%n агента</numerusform>
            <numerusform>%n агентов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n ИИ-кредит</numerusform>
            <numerusform>%n ИИ-кредита</numerusform>
            <numerusform>%n ИИ-кредитов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n ответ</numerusform>
            <numerusform>%n ответа</numerusform>
            <numerusform>%n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n решённый диалог без оператора.</numerusform>
            <numerusform>%n решённых диалога без оператора.</numerusform>
            <numerusform>%n решённых диалогов без оператора.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} s</source>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} min</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} h</source>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Помесячно</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Годовая −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Бесплатно: сайт, Telegram, WWChat и пересылка почты.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Все основные функции входят в платные тарифы. Пакеты ИИ предварительные.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Дополнительный агент: {price}/мес.</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Проект без монетизации</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Некоммерческий проект</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Все функции Business бесплатно на 6 месяцев</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Все функции Business бесплатно на год</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>По заявке · Для выбранного проекта</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>в месяц</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Оплата за год: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>ИИ: пробный пакет</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Неограниченные диалоги</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Все доступные каналы</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Продлить</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>О тарифе</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Бесплатный тариф · 3 агента</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>ВАШ ПЛАТНЫЙ ТАРИФ</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Ручное продление · Без автосписаний</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Последний платёж</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Продлить {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Функции Business</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Переходный период до {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Доступно до {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business по бесплатной программе</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Все функции Business входят в вашу бесплатную программу.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Функции Business действуют только для одобренного проекта.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Преимущества программы сохраняются вместе с платным тарифом.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Выберите платный тариф до конца переходного периода.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Оплата пока недоступна. Ваш текущий доступ не изменится.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Программа для стартапов</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>ИИ-кредиты</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Лимиты тарифа действуют для новых ресурсов. ИИ-кредиты предварительные и не списываются.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Использование по проектам</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Бесплатные пакеты проектов учитываются отдельно.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Файлы командных чатов входят в хранилище пространства. Пересланные файлы учитываются один раз.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>Запросы к ИИ за период</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>Это запросы к провайдеру с повторами, а не списываемые кредиты.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Дополнительные ресурсы</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>Пакеты ИИ и дополнительное хранилище появятся с запуском оплаты.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>Автопополнение выключено</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Обычные ответы работают без ИИ-кредитов.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Обращения</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Переводы входящих</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Предпросмотр ответов</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>Подсказки ИИ</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Ответы ИИ-консультанта</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>Проверки ответов ИИ</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Поиск по истории</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Обновления знаний</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Истекла</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Пока нет продаж и приёма платежей</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Нет коммерческой деятельности</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Я сообщу о начале монетизации.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Отправить заявку</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>Решение появится здесь после проверки.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>У проекта нет продаж, платных тарифов и приёма платежей.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>У проекта нет коммерческой деятельности.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Создайте проект, прежде чем подавать заявку.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Заявка</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>Проверка занимает до 72 часов. Результат придёт на почту.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Ваша заявка ожидает проверки. Решение появится здесь.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Отозвать заявку</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Что вы получите</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Все функции Business</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>До 15 агентов</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Отдельные лимиты на файлы и ИИ</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 месяцев · С продлением</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Один год · С продлением</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>Программа действует только для выбранного проекта.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>После начала продаж</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 дней на выбор платного тарифа. История диалогов сохраняется.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Некоммерческим проектам разрешены пожертвования без платных привилегий.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>История заявок</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Выберите проект.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Добавьте ссылку на сайт, бота или приложение.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Введите от 10 до 4000 символов.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Введите от 3 до 2000 символов.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Укажите от 1 до 10 000 агентов.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Укажите от 0 до 10 000 000 обращений в месяц.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Подтвердите оба условия программы.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Чек выдан</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Чек от Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>Чек требует внимания</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>Чек готовится</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Не удалось загрузить оплату</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Проверьте поля заявки и подтверждения</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Не удалось сохранить заявку</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Этот запрос заявки уже использован</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Заявка на проверке уже есть</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Слишком много заявок. Повторите позже.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>Заявка больше не ожидает проверки</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Website traffic, conversations and team performance</source>
        <translation>Трафик сайта, диалоги и работа команды</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Последние 90 дней</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Не удалось загрузить аналитику</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Новые диалоги</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Открыто сейчас</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Текущая очередь, без учёта периода</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Решено за период</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Первый ответ · медиана</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Диалоги по дням</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Трафик сайта</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Визит завершается после 30 минут без событий. Посетители считаются приблизительно и отдельно для каждого сайта.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Просмотры страниц</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Визиты</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Посетители сайта</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Визиты с открытым чатом</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Визиты с сообщением</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Конверсия визита в сообщение</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Новые посетители: {new}; вернувшиеся: {returning}. По сохранённой истории.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Подробнее о трафике</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Популярные страницы · просмотры</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Кампании · визиты</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Сайты · просмотры</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>Сбор начинается с обновлённым виджетом. Заблокированные виджеты и отказы от отслеживания не учитываются. Подробности трафика хранятся 100 дней.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>За этот период визитов на сайт нет.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>По каналам</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>За этот период диалогов нет.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Автоматические сообщения и внутренние заметки не входят во время первого ответа.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Каждый диалог учитывается один раз за период при решении. Время ответа включает нерабочие часы.</translation>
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
        <translation>Мини-приложение Telegram</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Источники и страницы входа</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Источник → проект и сайт → страница входа</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Поиск источников</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Все типы источников</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Переход / кампания</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Оплата / вход</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Внутри сайта</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Неизвестный источник</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Нет визитов по этим фильтрам.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Проект / сайт</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Страница входа</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} из {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>Визитов: {visits} · с сообщением: {converted}</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Домены оплаты и входа сгруппированы по имени хоста. Неизвестный источник может означать прямой визит или отсутствие реферера.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Бесплатный</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Действие выполнено</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>Действие не выполнено</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>URL вебхука действий</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Действия записываются в журнал активности.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Добавлять внутренние заметки</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Администрирование · только для администраторов</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Активность агентов</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Все доступные мне проекты</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Пустой выбор означает всех, у кого есть доступ к проекту.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Аналитика (администраторы)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Проанализируй отчёты Pellorand за прошлую неделю. Найди причины сбоев подключения и предложи ответы.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Применить срок хранения ко всем событиям проектов?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Назначены мне</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>Ожидается результат от источника</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Проверьте результат в системе-источнике</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Взять событие</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Форматы конфигурации клиентов различаются. Используйте этот адрес с API-ключом Bearer; OAuth не нужен.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Скопировать ключ</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>Не удалось загрузить настройки MCP</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Не удалось отправить действие. Повторите попытку.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Создай проект, подключи его каналы и направь обращения в группу технической поддержки.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Создать ключ</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Создать источник</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>Для создания проектов и изменений во всём пространстве нужен доступ ко всем проектам.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Ежедневная сводка</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Сколько дней хранить события. Ноль — хранить всю историю.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Удаление и замена ключей</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>Почта, база знаний и настройки</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Хранение событий</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Источники событий</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Тип события</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Руководство по API событий</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Неудачные обратные вызовы</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Скрыть активность</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>Я сохранил ключ</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Мгновенные уведомления</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Включая будущие проекты</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Интеграции, поля и вебхуки</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Последнее использование</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>Сервер MCP</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Перенос и настройка</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Без уведомлений</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Мои ключи</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Новый ключ MCP</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Ключей MCP пока нет</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Активности агентов пока нет</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Источников событий пока нет</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>Нет событий по этим фильтрам</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Уведомлять об эскалации</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Уведомлять о восстановлении</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Набор разрешений</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Проекты и подключения</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Читать вложения и диагностические отчёты</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Читать диалоги и данные клиентов</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Получено за 24 часа</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпустить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Заменить ключ</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Заменить ключ источника?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Требуют внимания</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Отозвать ключ MCP</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Отозвать ключ</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Отозвать ключ источника?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Отозван</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Маршрутизация, группы и доступ</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Сохраните этот ключ сейчас</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Сохраните ключ источника сейчас</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Сценарии и шаблоны ответов</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Выберите источник событий</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Выберите оператора</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Выберите проект</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Отправлять ответы клиентам</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Отправить тестовое событие</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Отправка действия…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>Разрешение на отправку выдаётся отдельно. Чтение отчётов ничего не отправляет клиентам.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Показать активность</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>С даты</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Название источника</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Настройки источника</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>Агент сразу потеряет доступ по этому ключу.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>Ключ привязан к вашей учётной записи и пространству. Агентам доступны только разрешённые вам данные.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Это действие будет отправлено в систему-источник.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Ключ показывается один раз. Сохраните его в настройках агента и не публикуйте в чатах или исходном коде.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Непрочитанные</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Пример использования</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Видно группам</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Секрет подписи вебхука</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>Что может агент</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Ключи пространства</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 дней</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 дней</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Удалённый экран</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Собственный домен</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Используйте собственный адрес поддержки. Стандартная ссылка Quorvia продолжит работать.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Сохраните справочный центр, прежде чем подключать домен</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Подключить домен</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Проверить DNS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>Настраивается HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>HTTPS требует внимания</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>Ожидание DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Не удалось проверить собственный домен</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>Проверочная TXT-запись не найдена.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>Домен пока не указывает на Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Этот домен уже подключён к другому справочному центру</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Пока не удалось выпустить HTTPS-сертификат. Проверьте DNS и повторите.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>Настройка HTTPS требует внимания. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Открыть справочный центр</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Опубликуйте справочный центр, чтобы этот адрес заработал.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Добавьте эти DNS-записи у своего регистратора домена. Сохраните обе записи и после подключения.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>HTTPS настраивается и продлевается автоматически после проверки DNS.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Отключить собственный домен?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>Стандартный адрес Quorvia и все статьи останутся доступны.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Адреса логотипа и политики конфиденциальности должны начинаться с https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Опубликовано</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Сохраните черновик, прежде чем уйти.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Сохранить черновик</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Снять с публикации</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Изменения не видны посетителям, пока вы их не опубликуете.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Опубликованная версия</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Публичный адрес</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Название бренда</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Адрес сайта</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>Адрес логотипа</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>Адрес политики конфиденциальности</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Основной цвет</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Акцентный цвет</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Используйте ссылки HTTPS</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Резервный язык</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Показывать чат поддержки</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>Чат центра использует сценарии и доступы операторов этого проекта.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Язык содержимого</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Вместо отсутствующих переводов показывается резервный язык.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Заголовок страницы</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Приветствие в чате</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Название темы</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Добавить тему</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Без темы</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Обычный текст. Ссылки HTTPS кликабельны.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Добавить статью</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Служебные уведомления вне очереди поддержки</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Почтовый ящик</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Выберите почтовый ящик, чтобы настроить его правила</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Поиск по почте</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Здесь пока нет служебной почты.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Выберите письмо, чтобы прочитать его.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Создать диалог</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Вернуть из архива</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>Новые цепочки от этого отправителя по-прежнему будут попадать в служебную почту по текущему типу адреса или правилу.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Почтовые правила</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Без назначения оператора и уведомлений поддержки.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Эта цепочка попадёт в очередь поддержки. Новые ответы в ней останутся сообщениями поддержки.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Все почтовые ящики</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>Подходящие новые письма попадают в служебную почту. Существующие цепочки сохраняют свой тип.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Если отправитель совпадает</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Точный адрес</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Домен отправителя</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Действие: отправить в служебную почту</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Сохранить правило</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Удалить правило</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Экран клиента</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Завершить помощь</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>Ожидание разрешения клиента</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Подключение показа экрана…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Щёлкните по экрану, чтобы управлять мышью и клавиатурой. Клиент может прекратить помощь в любой момент.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Только просмотр экрана. Без записи и удалённого управления.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Показать экран</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Попросите клиента назвать код из Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Код подключения</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Приглашение отправлено</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Предложить помощь в чате</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Не удалось запросить показ экрана</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Показ экрана остановлен</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Соединение показа экрана потеряно</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Показ экрана недоступен</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Удалённая помощь недоступна</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>Воспроизведение видео на этом компьютере недоступно</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Не удаётся связаться с сервисом. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Проверить подключение</translation>
    </message>
</context>
</TS>
