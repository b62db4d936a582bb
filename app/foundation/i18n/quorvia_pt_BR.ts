<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>Este campo é obrigatório</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Insira um e-mail válido</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Entre novamente</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Sua sessão foi encerrada. As notificações desta conta estão pausadas. Entre novamente para retomá-las.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>A conexão de login expirou. Verifique sua conexão ou VPN e tente novamente.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Não foi possível conectar ao servidor de login. Verifique sua conexão ou VPN e tente novamente.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Não foi possível sair. Tente novamente.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Sua conta foi excluída.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>Aguardando o chaveiro do sistema…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>O chaveiro do sistema não está disponível. Este login não será lembrado.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Contas e regiões</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Trocar de espaço</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rússia</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Rússia (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>Internacional (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>A conversa de origem está indisponível ou você não tem acesso ao projeto.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Minhas</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resolvidas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Chats da equipe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipe</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administração</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Gerenciar no navegador</translation>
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
        <translation>Sugerir resposta</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Informações do cliente</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>Sugestão de IA</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>O espaço de trabalho mudou. Reabra os modelos de resposta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Não foi possível salvar o idioma. Tente novamente.</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bem-vindo de volta</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Entre no seu espaço de trabalho para continuar.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Entre com sua conta de trabalho. Peça um convite ao seu administrador.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Criar um espaço no navegador</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Redefinir sua senha</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Enviar link</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Voltar ao login</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>Se houver uma conta, enviaremos um link de redefinição.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Confirme seu e-mail {email} para receber notificações por e-mail. Abra o link do nosso e-mail; se não o encontrar, verifique a pasta de spam.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Reenviar e-mail</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>Já confirmei meu e-mail</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>Não foi possível verificar seu e-mail. Tente novamente.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>Um novo e-mail de confirmação foi colocado na fila.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Seu e-mail ainda não foi confirmado. Abra o link no seu e-mail.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Abrir o Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Sair do Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Visitante do site</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} entrou na conversa</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>Há %n min</numerusform>
            <numerusform>Há %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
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
        <translation>pendente</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>na fila</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>enviando</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>entregue</translation>
    </message>
    <message>
        <source>started</source>
        <translation>iniciado</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>A fila de envio está cheia</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Não foi possível salvar a mensagem</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>O anexo não está disponível</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Não foi possível enviar o anexo</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Os arquivos devem ter no máximo 20 MB</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Modelos de resposta</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>Uma pequena ajuda faz muita diferença.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Selecione uma conversa para começar a responder.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>E-mail de serviço</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análises</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Inscrições no programa gratuito</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conhecimento</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Horário de trabalho do espaço de trabalho</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Configurações do espaço de trabalho</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>O widget usa este horário para coletar dados de contato fora do horário de trabalho. No momento, os projetos o herdam.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Artigos e perguntas frequentes</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Selecione um projeto para gerenciar seus artigos, perguntas frequentes e central de ajuda.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Tempos de resposta e notificações</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>O SLA conta o tempo de trabalho a partir da primeira mensagem do cliente sem resposta. Notas internas não param o cronômetro.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Oferecer e-mail após (minutos)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Lembrar o operador após (minutos)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Alertar o administrador após (minutos)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Repetir o lembrete a cada (minutos)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>A coleta de e-mail só é oferecida nos chats do site. Os outros canais recebem lembretes de SLA sem pedir e-mail.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Verifique os limites dos tempos de resposta</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Configurações de resposta salvas</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>O Quorvia não consegue abrir sua pasta de dados</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>O Quorvia não consegue abrir sua pasta de dados: o disco está cheio</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>O Quorvia não consegue abrir sua pasta de dados: acesso negado</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>Esta conversa não está mais disponível para você.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Ir para as mais recentes</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n nova mensagem</numerusform>
            <numerusform>%n novas mensagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Histórico da conversa</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>O cliente está digitando…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>O visitante está digitando…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Ainda não enviado</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Escreva uma resposta…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Pesquisar conversas…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Voltar à caixa de entrada</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Não foi possível carregar a caixa de entrada</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>Nenhuma conversa corresponde a este filtro.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>Novas conversas com clientes aparecerão aqui.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Conecte seu site no painel web.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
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
        <translation>Escreva uma nota privada…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Editando mensagem</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Cancelar edição</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>Uma nova mensagem reabre esta conversa.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Modo de escrita</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Escolher um modelo de resposta</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Enviando anexo…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Remover {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Anexar arquivo</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Ferramentas de resposta</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Modelo de resposta</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Traduzir e enviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>Este canal está desconectado. O histórico da conversa é somente leitura.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Projeto arquivado · o histórico é somente leitura.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Seu rascunho é mantido se você voltar.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Voltar à resposta</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Enviar original</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Integração de aplicativo</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Aplicativo web</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Seu rascunho foi salvo — toque em Enviar para tentar novamente.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Selecione um idioma de resposta</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>A tradução não está disponível</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Revisar tradução</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>O cliente receberá</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Foto ou captura de tela</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Não foi possível colar a mídia</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Até 2 minutos. Ouça antes de enviar.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Ouvir gravação</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Anexar gravação</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Não foi possível gravar o áudio. Verifique o acesso ao microfone.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Não foi possível reproduzir o áudio</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>A resposta está longa demais. Encurte o rascunho antes de inserir um modelo.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Nome ou /atalho</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhados</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pessoais</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>Nenhum modelo correspondente</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Modelo compartilhado</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Modelo pessoal</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Variáveis desconhecidas</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valores ausentes</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Pré-visualização do modelo</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Objeto selecionado</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Selecione um objeto</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Não foi possível resolver as variáveis do modelo</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>A pré-visualização não envia mensagem ao cliente.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Inserir na resposta</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Avaliação do cliente: boa</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Avaliação do cliente: ruim</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>Sem assunto</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>O endereço de resposta é diferente</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Questionário do cliente</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Aguarde o fim do envio dos arquivos</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Assumir a conversa</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Fechamento automático pausado</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>Aguardando o cliente · fecha em %n min</numerusform>
            <numerusform>Aguardando o cliente · fecha em %n min</numerusform>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>Aguardando o cliente · fecha em %n hora</numerusform>
            <numerusform>Aguardando o cliente · fecha em %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>Aguardando o cliente · fecha em %n dia</numerusform>
            <numerusform>Aguardando o cliente · fecha em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Lembretes a cada hora</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Lembrete pendente</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Lembrete em %n min</numerusform>
            <numerusform>Lembrete em %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Marcar como em andamento</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>O cliente está no site</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>O cliente mudou de aba</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>O cliente saiu do site</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Prazo de resposta excedido</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>Aguardando resposta</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>Em %n hora</numerusform>
            <numerusform>Em %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Próximo dia útil</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Devolver à fila</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Ações de contato pendentes</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Adicionar contato</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Buscar contatos</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Todos os projetos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Atrasados</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Todas as etapas</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>Nenhum contato corresponde a estes filtros.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Ative os contatos nas configurações do projeto para começar a construir relacionamentos com clientes.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Carregar mais</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Etapa do relacionamento</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Tags separadas por vírgulas</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Nota privada sobre o relacionamento</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Próxima ação</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>O que precisa ser feito?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Data e hora (horário do dispositivo)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>AAAA-MM-DD HH:mm. O lembrete continua após o encerramento da conversa.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>Em uma semana</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Marcar ação como concluída</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>Para vincular uma conversa, abra as informações do cliente e escolha este contato.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Excluir contato</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Informe a data e a hora como AAAA-MM-DD HH:mm</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Informe um nome e defina um responsável e uma data para a próxima ação</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Membro da equipe indisponível</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Excluir o contato?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>O contato e seu lembrete serão removidos. O histórico de conversas será mantido.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Desvincular a conversa?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>O histórico da conversa será mantido.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Abrir contato</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adicionar aos contatos</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Vincular um contato existente</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>O contato foi alterado. Recarregue-o antes de salvar.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Contato não encontrado</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Não foi possível carregar os contatos</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Não foi possível salvar o contato</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Escolha um responsável com acesso ao projeto</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>A conversa já está vinculada ou indisponível neste projeto</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>O canal está indisponível</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>A janela de resposta foi fechada ou o canal está indisponível. Escolha outro canal vinculado.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>A IA propõe um rascunho. Verifique as evidências antes de enviar.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>O serviço de IA não está configurado.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Origem da aquisição</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Resultados das ações</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Todas as conversas</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Analisando diagnósticos e pesquisando as fontes do projeto…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Dados do aplicativo</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Localização aproximada</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Aproximada, com base no IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Artigos</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Peça a um administrador para ativar o copiloto neste projeto.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Navegador / SO</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Contexto atualizado</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>A conversa mudou. Atualize a sugestão.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>O copiloto pesquisa os artigos publicados e as conversas resolvidas do projeto. O texto higienizado é processado pelo provedor externo de busca de conhecimento.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copiar endereço IP</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Não foi possível gerar uma resposta. Tente novamente.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Não foi possível carregar os dados do aplicativo</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Não foi possível carregar o copiloto</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Não foi possível abrir o link</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Não foi possível salvar as configurações do copiloto</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Conversa atual</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Dados atualizados às {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Análise de diagnóstico</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Baixar relatório</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Ativar o copiloto neste projeto</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>ID externo da conversa</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Arquivos não analisados (apenas diagnósticos de texto e JSON)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>Primeiro endereço IP</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Primeira visita</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Hipótese · precisa de verificação</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>Geolocalização IP por DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Inserir como nota</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>O texto inserido continua sendo um rascunho. Só você pode enviá-lo.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>O link não está disponível</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>ID do usuário no MAX</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Rede e localização</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>Nenhum artigo de apoio encontrado.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>Nenhuma conversa de apoio encontrada.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Abrir artigo</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Abrir conversa</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Abrir no aplicativo</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Ações do operador</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Atualizar sugestão</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Resposta ao cliente</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Responder para</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Conversa resolvida</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>O status resolvido não confirma que a solução funcionou.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>A busca semântica está temporariamente indisponível. Usando busca por palavras exatas.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Enviar esta solicitação de ação ao aplicativo conectado?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Endereço de envio</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Conversa semelhante</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Conversas semelhantes</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Origem não informada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Link da assinatura</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>ID do usuário no Telegram</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>O índice do projeto está sendo preparado. Apenas as fontes disponíveis são usadas.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>ID do usuário no VK</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>O contexto do visitante aparecerá após a próxima visita ao widget.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>ID do usuário no WWChat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Meus modelos</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Buscar um modelo…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Salve as alterações ou descarte este rascunho.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Editar modelo de resposta</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>Novo modelo de resposta</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Atualize a pré-visualização depois de editar o modelo.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Projeto da pré-visualização</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Variáveis do projeto</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Inserir variável</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Aplica-se a</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>Todos os projetos disponíveis</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Projetos selecionados</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Acesso aos projetos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Excluir o modelo de resposta?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Texto da resposta</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>O operador pode editar este texto antes de enviar.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Os valores são preenchidos ao inserir o modelo em uma conversa.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>Ainda não há modelos de resposta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Selecione um projeto para pré-visualizar as variáveis.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Conversa com o cliente</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Buscar um cliente</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>Nenhuma conversa disponível para pré-visualização.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Variáveis preenchidas</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Dados obtidos em</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Escolha um objeto ou atualize os dados de origem.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Não foi possível carregar as variáveis do modelo</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Selecione um projeto</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Informe um título, o texto da resposta (até 8000 bytes) e, se quiser, um /atalho</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>Este atalho já é usado por outro modelo</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Somente o proprietário do espaço de trabalho pode gerenciar modelos compartilhados</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Escolha todos os projetos ou pelo menos um</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>Este modelo foi alterado. Recarregue antes de salvar.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>E-mail do cliente</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Nome do operador</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Assistência remota</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Solicitar compartilhamento de tela</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Não fechar automaticamente</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Retomar o fechamento automático</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Mover para o e-mail de serviço</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Encaminhar mensagens</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Copiar link da conversa</translation>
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
        <translation>Assumir a conversa</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Atribuir a conversa</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Bloquear cliente</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Desbloquear cliente</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Ações da conversa</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>Novas mensagens e notificações estão desativadas</translation>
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
        <translation>Mostrar citação e assinatura</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Ocultar citação e assinatura</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduzido</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Tradução enviada</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Bloquear o cliente?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Desbloquear o cliente?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Somente mensagens futuras serão recebidas. Mensagens ignoradas anteriormente não aparecerão.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>Novas mensagens e anexos deste cliente não chegarão ao Quorvia. O histórico será mantido e a conversa será resolvida.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Aplica-se a esta conexão. O cliente não será notificado.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Idioma da resposta</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Mover a correspondência?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Sempre mover para cá os e-mails de {sender}</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Avaliações dos clientes</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>Ainda não há avaliações de clientes</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent}% positivas · %n avaliação</numerusform>
            <numerusform>{percent}% positivas · %n avaliações</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Somente avaliações enviadas são contadas</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Mostrando as 50 avaliações mais recentes</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>Nenhum projeto</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Conversa encerrada automaticamente</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} bloqueou o cliente</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} desbloqueou o cliente</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Atribuída a {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} resolveu a conversa</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Conversa reaberta</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>O cliente bloqueou o bot</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Aceito pela Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lido</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Falha na entrega pela Meta</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Entrega pela Meta não confirmada</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Enviando para a Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail enviado</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Falha na entrega do e-mail</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Envio do e-mail não confirmado</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Enviando e-mail…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Enviado de {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Nota interna · somente sua equipe</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Reenviar e-mail</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Ações da mensagem</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Editar mensagem</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Encaminhar</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>Não foi possível confirmar o envio. Tentar de novo pode entregar um e-mail duplicado.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar novamente</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Aceito pelo Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Falha na entrega pelo Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Entrega pelo Telegram não confirmada</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Enviando para o Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Aceito pelo Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Falha na entrega pelo Avito</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Entrega pelo Avito não confirmada</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Enviando para o Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Aceito pelo VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>Falha na entrega pelo VK</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>Entrega pelo VK não confirmada</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Enviando para o VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Aceito pelo MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>Falha na entrega pelo MAX</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>Entrega pelo MAX não confirmada</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Enviando para o MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Aceito pelo WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>Falha na entrega pelo WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>Entrega pelo WWChat não confirmada</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Enviando para o WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Tentar transcrição novamente</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>A transcrição de voz não está disponível</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>Nenhuma fala detectada</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Transcrevendo voz…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Baixando anexo…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Não foi possível baixar o anexo</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Não foi possível reproduzir a mensagem de voz</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Resolvida · uma nova mensagem reabrirá esta conversa.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n mensagem selecionada</numerusform>
            <numerusform>%n mensagens selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Cancelar encaminhamento</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Envie uma cópia para um chat da equipe. O cliente não a verá.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Mensagens a encaminhar</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Encaminhar para</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Buscar um chat</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>Nenhum chat encontrado</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat pessoal</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Chat em grupo</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Comentário (opcional)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Os participantes veem o conteúdo encaminhado. O acesso à conversa de origem segue as permissões do projeto.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Escolha um chat</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Não foi possível carregar a equipe</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>O Quorvia está atualizado.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>Uma nova versão do Quorvia está pronta. Escolha “Reiniciar para atualizar” no menu da bandeja do sistema para instalá-la agora, ou ela será instalada na próxima vez que o Quorvia iniciar.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>O Quorvia não pode reiniciar durante uma chamada ou assistência remota. Escolha “Reiniciar para atualizar” novamente quando elas terminarem.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>O Quorvia foi instalado pelo gerenciador de pacotes do sistema, que o mantém atualizado.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>O Quorvia não conseguiu se atualizar. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Novo chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Pesquisar chats</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Selecione um chat da equipe</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Inicie uma conversa com sua equipe</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Carregar mensagens anteriores</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Chat da equipe não encontrado</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Não foi possível carregar as mensagens</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Início da conversa</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Mensagem para a equipe</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>Novo chat da equipe</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Participantes do chat</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Nome do chat</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Encontrar um colega</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Criar chat</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Informe um nome para o chat</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Escolha os participantes do chat</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Somente o criador do chat ou um administrador pode editar os participantes</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Encaminhado de uma conversa</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Remover anexo</translation>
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
        <translation>Sem acesso a projetos</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 projeto</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Expira em: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Aguardando análise</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprovada</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeitada</translation>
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
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>A entrega precisa de revisão</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Não enfileirado</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Escolha uma decisão e informe um motivo de 3–2000 caracteres</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Informe limites válidos</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Incluindo novos projetos</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Somente os projetos selecionados</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Encontrar um projeto…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>Nenhum projeto encontrado</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>Nenhum projeto selecionado. Este operador não poderá ver conversas nem receber notificações.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Conversas e notificações se limitam aos projetos acessíveis.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Remover o acesso devolve à fila as conversas ativas atribuídas.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Convidar um novo operador</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>E-mail do operador</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Enviar convite</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Sua equipe</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Grupos de operadores</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Convidar operador</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Operadores e acesso a projetos</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Membros da equipe</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Convites pendentes</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>Nenhum convite pendente.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revogar</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Acesso a projetos salvo.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Convite revogado.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>E-mail de convite na fila.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Grupo de operadores</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Os grupos encaminham conversas. O acesso a projetos é verificado separadamente.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Crie grupos como Gerentes, Consultores ou Especialistas técnicos.</translation>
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
        <translation>Administração da plataforma</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>Nenhuma solicitação corresponde a este filtro.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Limites de aprovação</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agentes</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Armazenamento (GB)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Créditos de IA mensais</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Motivo da decisão</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>O solicitante verá o motivo.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>Ver solicitação</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Aprovar a solicitação?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Rejeitar a solicitação?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Confirmar decisão</translation>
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
        <translation>Site, bot ou app</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>Sobre o projeto</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Planos de monetização</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Recursos solicitados</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Solicitações por mês</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Notificação ao proprietário</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>E-mail de recebimento da solicitação</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>E-mail da decisão</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Sem monetização</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Não comercial</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Histórico de decisões</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>Você não pode analisar uma solicitação do seu próprio espaço de trabalho</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>O projeto está arquivado</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Membros: %n</numerusform>
            <numerusform>Membros: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Acesso a projetos salvo. Conversas devolvidas à fila: %n</numerusform>
            <numerusform>Acesso a projetos salvo. Conversas devolvidas à fila: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>A aparência é salva neste dispositivo</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Dados pessoais</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Dados pessoais e preferências</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome na equipe</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Visível apenas para a equipe</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Nome para os clientes</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Exibido nas mensagens e no status do operador</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>Como os clientes veem você</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Seu nome público também é atualizado no histórico de conversas.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Idioma de tradução</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Documentos legais</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Política de reembolso e cancelamento</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Horário de notificações</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>As notificações push são enviadas apenas no horário de trabalho do espaço e no seu horário pessoal de notificações.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>Agentes de IA · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Gerenciamento da conta</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>Isso não pode ser desfeito. Seu perfil, suas sessões e suas mensagens de operador serão removidos.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Espaços de trabalho que também serão excluídos:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>Entendo que esses espaços de trabalho e todas as suas conversas serão excluídos permanentemente.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Os outros espaços de trabalho permanecem. Os backups expiram em até 15 dias; os registros de segurança, em até 30 dias.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirme seu e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Os nomes devem ter de 1 a 80 caracteres, sem caracteres de controle</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Digite seu e-mail e sua senha atual</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Confirme a exclusão dos espaços de trabalho listados</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nenhuma alteração não salva</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Configurar horário</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>De</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Informe um fuso horário válido e horários no formato HH:MM</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Salvar horário de trabalho</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Salvar horário de notificações</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Pesquisar fusos horários…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>Nenhum fuso horário encontrado</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>A lista de fusos horários do sistema está ausente, então apenas os fusos mais comuns são oferecidos.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrado</translation>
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
        <translation>Ecaterimburgo</translation>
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
        <translation>Krasnoiarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Iakutsk</translation>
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
        <translation>Kamchatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Endereço de autorização inválido</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Notificações no Telegram</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>Notificações no MAX</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Receba notificações no Telegram sem instalar o app Quorvia. Leia as mensagens e os anexos dos clientes e responda diretamente no Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Receba notificações no MAX sem instalar o app Quorvia. Leia as mensagens e os anexos dos clientes e responda diretamente no MAX.</translation>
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
        <translation>Abra o bot, toque em Iniciar e volte aqui para confirmar sua conta do Telegram.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Abra o bot, toque em Iniciar e volte aqui para confirmar sua conta do MAX.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Conta do Telegram</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>Conta do MAX</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Confirmar esta conta do Telegram</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Confirmar esta conta do MAX</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Abrir o Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Abrir o MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Seu acesso aos projetos e seu horário de notificações se aplicam. Use /stop no bot ou desconecte aqui para parar as notificações.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>As notificações no Telegram não estão configuradas</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>As notificações no MAX não estão configuradas</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Toque em Abrir o Telegram abaixo para continuar.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Toque em Abrir o MAX abaixo para continuar.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novas</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Tudo em dia</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Ainda não há notificações</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Não foi possível carregar as notificações</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Não foi possível atualizar as notificações</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>O cliente está aguardando uma resposta</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>O visitante saiu do site</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Tempo de resposta excedido</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Ações das notificações</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Notificações dos últimos 7 dias</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>Há %n h</numerusform>
            <numerusform>Há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Notificações não lidas: %n</numerusform>
            <numerusform>Notificações não lidas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Chamada de voz recebida</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>Em chamada</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chamada encerrada</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Falha na chamada</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Gravação salva</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Gravação incompleta</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar microfone</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>Encerrar chamada</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Recusar chamada</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Atalho: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Ir para a chamada: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Não foi possível conectar a chamada</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Cobrança e pagamentos</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Cobrança</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Pago até {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Período de transição</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Disponível pelo programa</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Plano base do espaço</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Plano atual</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Limites concedidos</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Revisão de inscrições</translation>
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
            <numerusform>%n resposta</numerusform>
            <numerusform>%n respostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n resolução não tem operador atribuído.</numerusform>
            <numerusform>%n resoluções não têm operador atribuído.</numerusform>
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
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Anual −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Grátis: site, Telegram, WWChat e encaminhamento de e-mail.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>Todos os recursos principais estão incluídos nos planos pagos. Os pacotes de IA são provisórios.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Agente adicional: {price}/mês</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Projeto sem monetização</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Projeto sem fins comerciais</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>Todos os recursos Business grátis por 6 meses</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>Todos os recursos Business grátis por um ano</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>Mediante solicitação · Para o projeto escolhido</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>por mês</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Cobrado anualmente: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>IA: pacote de teste</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Conversas ilimitadas</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>Todos os canais disponíveis</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Sobre este plano</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Plano gratuito · 3 agentes</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>SEU PLANO PAGO</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Renovação manual · Sem cobranças automáticas</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Último pagamento</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Renovar {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Recursos Business</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Transição até {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Disponível até {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business pelo programa gratuito</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>Todos os recursos Business estão incluídos no seu programa gratuito.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Os recursos Business valem apenas para o projeto aprovado.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Os benefícios do programa continuam disponíveis junto com seu plano pago.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Escolha um plano pago antes do fim do período de transição.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Os pagamentos ainda não estão disponíveis. Seu acesso atual não mudará.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Programa para startups</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>Créditos de IA</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Os limites do plano valem para novos recursos. Os créditos de IA são provisórios e não são cobrados.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Uso por projeto</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Os pacotes gratuitos de projetos são contabilizados separadamente.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Os arquivos dos chats da equipe entram no armazenamento do espaço. Arquivos encaminhados contam uma vez.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>Solicitações de IA no período</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>São solicitações ao provedor, incluindo novas tentativas, não créditos cobráveis.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Recursos adicionais</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>Pacotes de IA e armazenamento extra estarão disponíveis quando a cobrança começar.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>A recarga automática está desativada</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>As respostas normais funcionam sem créditos de IA.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitações</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Traduções recebidas</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Prévias de respostas</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>Sugestões de IA</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>Respostas do consultor de IA</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>Verificações de respostas de IA</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Busca no histórico</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Atualizações de conhecimento</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirada</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>Ainda sem vendas ou cobranças</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>Sem atividade comercial</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>Vou informar qualquer início de monetização.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Enviar solicitação</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>A decisão aparecerá aqui após a análise.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>Este projeto não tem vendas, planos pagos nem cobranças.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>Este projeto não tem atividade comercial.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Crie um projeto antes de se candidatar.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Solicitação</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>A análise leva até 72 horas. Enviaremos o resultado por e-mail.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Sua solicitação aguarda análise. A decisão aparecerá aqui.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Retirar solicitação</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>O que você recebe</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>Todos os recursos Business</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Até 15 agentes</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Limites separados de arquivos e IA</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 meses · Renovável</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>Um ano · Renovável</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>O programa vale apenas para o projeto escolhido.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>Depois que as vendas começarem</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 dias para escolher um plano pago. O histórico de conversas é mantido.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Doações sem benefícios pagos são permitidas para projetos sem fins comerciais.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Histórico de solicitações</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Escolha um projeto.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Adicione um link de site, bot ou aplicativo.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Digite de 10 a 4000 caracteres.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Digite de 3 a 2000 caracteres.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Informe de 1 a 10.000 agentes.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Informe de 0 a 10.000.000 solicitações por mês.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Confirme as duas declarações do programa.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Recibo emitido</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Recibo da Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>O recibo precisa de atenção</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>O recibo está sendo preparado</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Não foi possível carregar a cobrança</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Verifique os campos da solicitação e as confirmações</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Não foi possível salvar a solicitação</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Esta solicitação já foi usada</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>Já existe uma solicitação pendente</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Solicitações demais. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>A solicitação não está mais pendente</translation>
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
        <translation>Tráfego do site, conversas e desempenho da equipe</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Últimos 90 dias</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Não foi possível carregar a análise</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>Novas conversas</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abertas agora</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Fila atual, independente do período</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Resolvidas no período</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>Primeira resposta · mediana</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Conversas por dia</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Tráfego do site</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>As visitas terminam após 30 minutos sem evento registrado. Os visitantes são aproximados e contados separadamente em cada site.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Visualizações de página</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Visitantes do site</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Visitas com chat aberto</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Visitas com mensagem</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Conversão de visita em mensagem</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>Novos visitantes: {new}; recorrentes: {returning}. Com base no histórico mantido.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>Mais detalhes do tráfego</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Páginas populares · visualizações</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Campanhas · visitas</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Sites · visualizações</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>A coleta começa com o widget atualizado. Widgets bloqueados e recusas de privacidade são excluídos. Os detalhes do tráfego ficam guardados por 100 dias.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>Nenhuma visita ao site neste período.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>Por canal</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>Nenhuma conversa neste período.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Mensagens automáticas e notas internas não contam no tempo da primeira resposta.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Cada conversa é contada uma vez por período ao ser resolvida. O tempo de resposta inclui horas fora do expediente.</translation>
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
        <translation>Mini App do Telegram</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Origens e páginas de entrada</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Origem → projeto e site → página de entrada</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Buscar origens</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo de origem</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>Todos os tipos de origem</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Indicação / campanha</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Pagamento / login</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Dentro do site</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Origem desconhecida</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Redefinir filtros</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>Nenhuma visita corresponde a estes filtros.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Projeto / site</translation>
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
        <translation>{visits} visitas · {converted} com mensagem</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Domínios de pagamento e login são agrupados por nome de host. Uma origem desconhecida pode indicar visita direta ou referenciador ausente.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Ação concluída</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>A ação falhou</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>URL do webhook de ações</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>As ações são registradas no log de atividades.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Adicionar notas internas</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Administração · somente administradores</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Atividade dos agentes</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>Todos os projetos disponíveis para mim</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>Uma seleção vazia inclui todos com acesso ao projeto.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Análises (administradores)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analise os relatórios Pellorand da última semana. Encontre as causas das falhas de conexão e proponha respostas.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Aplicar a retenção a todos os eventos dos projetos?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Atribuídos a mim</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>Aguardando o resultado da origem</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Verifique o resultado no sistema de origem</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Assumir o evento</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Os formatos de configuração dos clientes variam. Use este endpoint com uma chave de API Bearer; OAuth não é necessário.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copiar a chave</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>Não foi possível carregar as configurações de MCP</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Não foi possível enviar a ação. Tente novamente.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Crie um projeto, conecte seus canais e encaminhe as solicitações ao grupo de suporte técnico.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Criar chave</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Criar origem</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>Criar projetos e fazer alterações em todo o espaço de trabalho exige acesso a todos os projetos.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Resumo diário</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Dias para manter os eventos. Zero mantém todo o histórico.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Exclusão e rotação de chaves</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>E-mail, base de conhecimento e configurações</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Retenção de eventos</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Origens de eventos</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Guia da API de eventos</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiração</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Callbacks com falha</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Ocultar atividade</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>Salvei a chave</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Notificações imediatas</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Incluindo projetos futuros</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Integrações, campos e webhooks</translation>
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
        <translation>Migração e configuração</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificações</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>Minhas chaves</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>Nova chave MCP</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>Ainda não há chaves MCP</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>Ainda não há atividade de agentes</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>Ainda não há origens de eventos</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>Nenhum evento para estes filtros</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Notificar na escalada</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Notificar na recuperação</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Predefinição de permissões</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Projetos e conexões</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Ler anexos e relatórios de diagnóstico</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Ler conversas e dados de clientes</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Recebidos em 24 horas</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Substituir chave</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Substituir a chave da origem?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Revogar a chave MCP</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Revogar chave</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Revogar a chave da origem?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Revogada</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Roteamento, grupos e acesso</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Salve esta chave agora</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Salve agora a chave desta origem</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Cenários e modelos de resposta</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Selecione uma origem de eventos</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Selecione um operador</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Selecione um projeto</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Enviar respostas aos clientes</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Enviar evento de teste</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Enviando a ação…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>A permissão de envio é concedida separadamente. Ler relatórios não envia nada aos clientes.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Mostrar atividade</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Nome da origem</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Configurações da origem</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>O agente perderá imediatamente o acesso por esta chave.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>A chave está vinculada à sua conta e ao seu espaço de trabalho. Os agentes só acessam os dados permitidos a você.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>Esta ação será enviada ao sistema de origem.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>Esta chave é mostrada uma única vez. Guarde-a nas configurações do seu agente e não a compartilhe em chats ou código-fonte.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Não lidos</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Exemplo de uso</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Visível para os grupos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Segredo de assinatura do webhook</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>O que o agente pode fazer</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Chaves do espaço de trabalho</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 dias</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Tela remota</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Domínio personalizado</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Use seu próprio endereço de suporte. O link padrão do Quorvia continuará funcionando.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Salve a central de ajuda antes de conectar um domínio</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Conectar domínio</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Verificar DNS</translation>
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
        <translation>O HTTPS precisa de atenção</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>Aguardando o DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Não foi possível verificar o domínio personalizado</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>O registro TXT de verificação não foi encontrado.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>O domínio ainda não aponta para o Quorvia.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>Este domínio já está conectado a outra central de ajuda</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Ainda não foi possível emitir o HTTPS. Verifique o DNS e tente novamente.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>A configuração do HTTPS precisa de atenção. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Abrir central de ajuda</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Publique a central de ajuda para disponibilizar este endereço.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Adicione estes registros DNS no seu provedor de domínio. Mantenha os dois registros após a conexão.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>O HTTPS é configurado e renovado automaticamente após a verificação do DNS.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Desconectar o domínio personalizado?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>O endereço padrão do Quorvia e todos os artigos continuarão disponíveis.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Os endereços do logotipo e da política de privacidade devem começar com https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Salve seu rascunho antes de sair.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Salvar rascunho</translation>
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
        <translation>As alterações ficam privadas até você publicar.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Versão publicada</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Endereço público</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nome da marca</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL do site</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>URL do logotipo</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>URL da política de privacidade</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Cor principal</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Use links HTTPS</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Idioma padrão</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Mostrar chat de suporte</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>O chat da central usa os cenários e o acesso de operadores deste projeto.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Idioma do conteúdo</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Traduções ausentes usam o idioma padrão.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título da página</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Saudação do chat</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Título do tópico</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artigo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Adicionar tópico</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Pergunta frequente</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>Sem tópico</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Texto simples. Links HTTPS são clicáveis.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Adicionar pergunta frequente</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Adicionar artigo</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Notificações de serviço fora da fila de suporte</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Caixa de correio</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Selecione uma caixa de correio para gerenciar suas regras</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Pesquisar e-mails</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>Ainda não há e-mails de serviço aqui.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Selecione uma mensagem para ler.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Criar conversa</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarquivar</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>Novas conversas deste remetente continuarão indo para os e-mails de serviço pelo tipo de endereço ou regra atual.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Regras de e-mail</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>Sem atribuição a operador nem notificações de suporte.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>Esta conversa entrará na fila de suporte. Novas respostas nela continuarão sendo mensagens de suporte.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>Todas as caixas</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>Novos e-mails correspondentes vão para os e-mails de serviço. Conversas existentes mantêm seu tipo.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>Se o remetente corresponder</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Endereço exato</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Domínio do remetente</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Ação: enviar para os e-mails de serviço</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Salvar regra</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Excluir regra</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Tela do cliente</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Reduzir a visualização</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Expandir a visualização</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Encerrar a assistência</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Parar o compartilhamento</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>Aguardando a permissão do cliente</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Conectando o compartilhamento de tela…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Clique na tela para usar o mouse e o teclado. O cliente pode encerrar a assistência a qualquer momento.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Somente visualização da tela. Sem gravação nem controle remoto.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Mostrar a tela</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Peça ao cliente o código exibido no Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Código de conexão</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Convite enviado</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Oferecer assistência no chat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Não foi possível solicitar o compartilhamento de tela</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Compartilhamento de tela encerrado</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Conexão do compartilhamento de tela perdida</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Compartilhamento de tela indisponível</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Assistência remota indisponível</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>A reprodução de vídeo não está disponível neste computador</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Não foi possível acessar o serviço. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verificar conexão</translation>
    </message>
</context>
</TS>
