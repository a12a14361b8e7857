<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>¡Atención! No fue posible activar, esta Orden de Producción aún no fue liberada!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>¡Atención! Esta OP no está seleccionada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para continuar!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solamente es posible activar la Entrada de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solamente es posible desactivar la Entrada de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solamente es posible activar la Salida de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solamente es posible desactivar la Salida de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>No es posible activar la OP pues existen OPs no finalizadas: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>¡ATENCIÓN! No es posible Activar/Desactivar la Orden de Producción </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> pues ya fue finalizada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima </translation>
    </message>
    <message>
        <source>O.P: </source>
        <translation>O.P: </translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Materia Prima: </translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: </source>
        <translation>¡Atención!  No existe una O.P activa de entrada de la producción con el proceso: </translation>
    </message>
    <message>
        <source> com a data de Programação maior ou igual: </source>
        <translation> con la fecha de Programación mayor o igual: </translation>
    </message>
    <message>
        <source>Atenção! A Produção de </source>
        <translation>¡Atención! La Producción de </translation>
    </message>
    <message>
        <source> gera consumo automático no processo de </source>
        <translation> genera consumo automático en el proceso de </translation>
    </message>
    <message>
        <source>, e foram localizados mais de uma O.P ativa (</source>
        <translation>, y fueron localizadas más de una O.P activa (</translation>
    </message>
    <message>
        <source>, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>, no fue localizado este producto registrado como Materia Prima!</translation>
    </message>
    <message>
        <source>OP </source>
        <translation>OP </translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: </source>
        <translation>¡Atención! Es necesario que exista una OP con Entrada activada para la Línea de Producción: </translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: </source>
        <translation>¡Atención! Existe más de una OP con Entrada activada para la Línea de Producción: </translation>
    </message>
    <message>
        <source> e Processo: </source>
        <translation> y Proceso: </translation>
    </message>
    <message>
        <source> na Data de Programação: </source>
        <translation> en la Fecha de Programación: </translation>
    </message>
    <message>
        <source>Atenção! A OP </source>
        <translation>¡Atención! La OP </translation>
    </message>
    <message>
        <source> da Linha de Produção </source>
        <translation> de la Línea de Producción </translation>
    </message>
    <message>
        <source> e Processo </source>
        <translation> y Proceso </translation>
    </message>
    <message>
        <source> não está com Data Programação igual a </source>
        <translation> no tiene Fecha de Programación igual a </translation>
    </message>
    <message>
        <source>Atenção! O Produto </source>
        <translation>¡Atención! El Producto </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> no está registrado como Materia Prima en la OP </translation>
    </message>
</context>
<context>
    <name>pp::TF_ControleProducaoMotivo</name>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Control Producción Motivo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>¡El Motivo necesita ser informado!</translation>
    </message>
</context>
</TS>
