<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Este login já está em uso; escolha outro</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Informações do usuário</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Tamanho: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Formato: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 a 16 caracteres (letras, números, ".", "-"), diferencia maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 a 64 caracteres (letras, números, ".", "-"), diferencia maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Deixe em branco para manter a senha</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Digite o login!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>O login não atende aos requisitos!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Digite a senha!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>A senha não atende aos requisitos!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Digite o nome!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Configure as listas de hospitais, áreas e setores!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Hospitais</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Digite um hospital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Áreas</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Digite uma área</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Digite um setor</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Falha ao salvar a lista!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Abrir arquivo de assinatura</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Não foi possível salvar a imagem da assinatura!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>O arquivo de assinatura não é uma imagem legível, escolha outro!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>A imagem da assinatura é grande demais, escolha outra!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Tamanho permitido</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Tamanho escolhido</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Só são aceites letras, algarismos, "." e "-", começando por uma letra ou um algarismo</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Este nome de início de sessão está reservado ao sistema; escolha outro</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Adicione entradas à lista com o botão "Editar" ao lado e depois escolha uma.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6 a 16: letras, algarismos, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6 a 64: letras, algarismos, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>O nome tem no máximo 32 caracteres, sem caracteres de controlo nem os símbolos ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Pesquisar por login ou nome</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Usuários ativos</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Usuários bloqueados</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Carregando os usuários, aguarde...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Pesquisando os usuários, aguarde...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Editar usuário</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Novo usuário</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Usuário atualizado </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Usuário adicionado </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gerenciamento de usuários] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>As informações do utilizador "%1" foram guardadas!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Criado em</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> é o usuário cadastrado e não pode ser bloqueado</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Deseja bloquear este usuário?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Deseja desbloquear este usuário?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Usuário bloqueado </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Usuário desbloqueado </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gerenciamento de usuários] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: não foi possível bloquear o usuário!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: não foi possível desbloquear o usuário!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuário </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> já existe!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Não foi possível adicionar o usuário!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: não foi possível atualizar o usuário!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> é um nome de início de sessão reservado ao sistema; escolha outro!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Consultando os dados, aguarde…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Consulta concluída!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Digite a senha atual!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Digite a nova senha!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Confirme a nova senha!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>A senha atual está incorreta!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>A nova senha e a confirmação não coincidem!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>A nova senha é igual à atual!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>A senha não atende aos requisitos!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 a 64 caracteres (letras, números, ".", "-"), diferencia maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Falha ao alterar a senha!</translation>
    </message>
</context>
</TS>
