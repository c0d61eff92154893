<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Código de busca</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Texto do diagnóstico</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Iniciais em pinyin da palavra-chave</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>O código de busca não pode ficar vazio!</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>já existe!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Tem certeza de que deseja excluir</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Seus diagnósticos personalizados não foram salvos!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Falha ao limpar os diagnósticos!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Falha ao adicionar os diagnósticos!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Iniciais em pinyin da palavra-chave</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>já existe!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Editar dicionário</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>será fechado</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>O dicionário de diagnósticos não existe</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Caminho do BD</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nome do BD</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Não foi possível abrir o dicionário de diagnósticos</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>O dicionário de diagnósticos está malformado</translation>
    </message>
</context>
</TS>
