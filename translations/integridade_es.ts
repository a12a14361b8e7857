<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::UpdateSql</name>
    <message>
        <source>O registro foi alterado por outro usuário. Os dados serão recarregados.</source>
        <translation>El registro fue modificado por otro usuario. Los datos serán recargados.</translation>
    </message>
</context>
<context>
    <name>pp::ErroServidor</name>
    <message>
        <source>Registro não pode ser excluído ou alterado: existem registros vinculados a ele.</source>
        <translation>El registro no puede ser borrado ni modificado: existen registros vinculados a él.</translation>
    </message>
    <message>
        <source>Registro não pode ser excluído ou alterado: existem registros vinculados a ele (%1).</source>
        <translation>El registro no puede ser borrado ni modificado: existen registros vinculados a él (%1).</translation>
    </message>
    <message>
        <source>Registro relacionado não cadastrado no sistema.</source>
        <translation>Registro relacionado no registrado en el sistema.</translation>
    </message>
    <message>
        <source>Registro já cadastrado no sistema.</source>
        <translation>Registro ya registrado en el sistema.</translation>
    </message>
    <message>
        <source>Valor não permitido para este registro.</source>
        <translation>Valor no permitido para este registro.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado.</source>
        <translation>Campo obligatorio no informado.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado: %1.</source>
        <translation>Campo obligatorio no informado: %1.</translation>
    </message>
    <message>
        <source>Valor fora do limite permitido.</source>
        <translation>Valor fuera del límite permitido.</translation>
    </message>
    <message>
        <source>Valor inválido.</source>
        <translation>Valor inválido.</translation>
    </message>
    <message>
        <source>Registro em uso por outro usuário. Tente novamente.</source>
        <translation>Registro en uso por otro usuario. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Operação cancelada por conflito com outro usuário. Tente novamente.</source>
        <translation>Operación cancelada por conflicto con otro usuario. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Operação cancelada: o tempo de espera se esgotou.</source>
        <translation>Operación cancelada: el tiempo de espera se agotó.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida. Feche o módulo e entre novamente.</source>
        <translation>Conexión con la base de datos perdida. Cierre el módulo y entre nuevamente.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação.</source>
        <translation>Usuario sin permiso para esta operación.</translation>
    </message>
</context>
<context>
    <name>pp::TDataModule_Library</name>
    <message>
        <source>Não foi possível gravar o log de auditoria. A operação foi concluída sem o registro de auditoria.</source>
        <translation>No fue posible grabar el log de auditoría. La operación fue concluida sin el registro de auditoría.</translation>
    </message>
</context>
</TS>
