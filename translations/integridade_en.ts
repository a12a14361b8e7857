<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::UpdateSql</name>
    <message>
        <source>O registro foi alterado por outro usuário. Os dados serão recarregados.</source>
        <translation>The record was changed by another user. The data will be reloaded.</translation>
    </message>
</context>
<context>
    <name>pp::ErroServidor</name>
    <message>
        <source>Registro não pode ser excluído ou alterado: existem registros vinculados a ele.</source>
        <translation>The record cannot be deleted or changed: other records refer to it.</translation>
    </message>
    <message>
        <source>Registro não pode ser excluído ou alterado: existem registros vinculados a ele (%1).</source>
        <translation>The record cannot be deleted or changed: other records refer to it (%1).</translation>
    </message>
    <message>
        <source>Registro relacionado não cadastrado no sistema.</source>
        <translation>Related record not registered in the system.</translation>
    </message>
    <message>
        <source>Registro já cadastrado no sistema.</source>
        <translation>Record already registered in the system.</translation>
    </message>
    <message>
        <source>Valor não permitido para este registro.</source>
        <translation>Value not allowed for this record.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado.</source>
        <translation>Required field not filled in.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado: %1.</source>
        <translation>Required field not filled in: %1.</translation>
    </message>
    <message>
        <source>Valor fora do limite permitido.</source>
        <translation>Value out of the allowed range.</translation>
    </message>
    <message>
        <source>Valor inválido.</source>
        <translation>Invalid value.</translation>
    </message>
    <message>
        <source>Registro em uso por outro usuário. Tente novamente.</source>
        <translation>Record in use by another user. Try again.</translation>
    </message>
    <message>
        <source>Operação cancelada por conflito com outro usuário. Tente novamente.</source>
        <translation>Operation cancelled by a conflict with another user. Try again.</translation>
    </message>
    <message>
        <source>Operação cancelada: o tempo de espera se esgotou.</source>
        <translation>Operation cancelled: the waiting time ran out.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida. Feche o módulo e entre novamente.</source>
        <translation>Connection to the database lost. Close the module and open it again.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação.</source>
        <translation>User not allowed to perform this operation.</translation>
    </message>
</context>
<context>
    <name>pp::TDataModule_Library</name>
    <message>
        <source>Não foi possível gravar o log de auditoria. A operação foi concluída sem o registro de auditoria.</source>
        <translation>The audit log could not be written. The operation was completed without its audit entry.</translation>
    </message>
</context>
</TS>
