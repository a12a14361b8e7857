<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>pp::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>Attention! It was not possible to activate, this Production Order has not been released yet!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>Attention! This PO is not selected. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>Attention! At least one P.O. must be selected to proceed!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production input can only be activated for POs that are Scheduled or Deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production input can only be deactivated for POs that are Active!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production output can only be activated for POs that are Scheduled or Deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production output can only be deactivated for POs that are Active!</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>The PO cannot be activated because there are unfinished POs: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>ATTENTION! It is not possible to Activate/Deactivate Production Order </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> because it has already been ended. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one Active PO for the Raw Material </translation>
    </message>
    <message>
        <source>O.P: </source>
        <translation>P.O: </translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Raw Material: </translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: </source>
        <translation>Attention!  There is no P.O with active production input at process: </translation>
    </message>
    <message>
        <source> com a data de Programação maior ou igual: </source>
        <translation> with a Scheduling date on or after: </translation>
    </message>
    <message>
        <source>Atenção! A Produção de </source>
        <translation>Attention! The Production of </translation>
    </message>
    <message>
        <source> gera consumo automático no processo de </source>
        <translation> generates automatic consumption at process </translation>
    </message>
    <message>
        <source>, e foram localizados mais de uma O.P ativa (</source>
        <translation>, and more than one active P.O was found (</translation>
    </message>
    <message>
        <source>, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>, this product was not found registered as Raw Material!</translation>
    </message>
    <message>
        <source>OP </source>
        <translation>PO </translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: </source>
        <translation>Attention! There must be a PO with input activated for Production Line: </translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: </source>
        <translation>Attention! There is more than one PO with input activated for Production Line: </translation>
    </message>
    <message>
        <source> e Processo: </source>
        <translation> and Process: </translation>
    </message>
    <message>
        <source> na Data de Programação: </source>
        <translation> on Scheduling Date: </translation>
    </message>
    <message>
        <source>Atenção! A OP </source>
        <translation>Attention! PO </translation>
    </message>
    <message>
        <source> da Linha de Produção </source>
        <translation> of Production Line </translation>
    </message>
    <message>
        <source> e Processo </source>
        <translation> and Process </translation>
    </message>
    <message>
        <source> não está com Data Programação igual a </source>
        <translation> does not have a Scheduling Date equal to </translation>
    </message>
    <message>
        <source>Atenção! O Produto </source>
        <translation>Attention! Product </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> is not registered as Raw Material on PO </translation>
    </message>
</context>
<context>
    <name>pp::TF_ControleProducaoMotivo</name>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Production Control Reason</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>The Reason must be given!</translation>
    </message>
</context>
</TS>
