-- Production orders ("OP") and everything that hangs on them: mother
-- orders, items to produce, raw material, inputs, closures, cut mixes,
-- external processing links, release history, yield, start/stop history,
-- production lots and weighings.
--
-- Deleting an order takes with it only what the order form owns outright
-- (items, raw material and its origins, lots and terminals, inputs, cut
-- mixes, gross requirements, pre-labels). Production (produced boxes,
-- weighings, quartering, yield), stock (tracked input entries, remittance
-- and return notes), closures, start/stop and release history and
-- requisitions refuse it (ON DELETE RESTRICT).

-- Mother orders group orders of one line, family and day.
CREATE SEQUENCE norda_pcp.sq_tabela_pcp_mae;
CREATE TABLE norda_pcp.tabela_pcp_mae (
  id_tabela_pcp_mae  bigint PRIMARY KEY,
  codigo_empresa     integer NOT NULL REFERENCES norda_fis.empresa,
  descricao          varchar(200),
  id_linha_producao  bigint REFERENCES norda_pcp.linha_producao,
  data_programacao   timestamp(0),
  id_familia         bigint REFERENCES norda_pcp.familia,
  data_criacao       timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  usuario_criacao    varchar(30) NOT NULL DEFAULT session_user,
  usuario_fechamento varchar(30)
);
CREATE INDEX tabela_pcp_mae_linha_data ON norda_pcp.tabela_pcp_mae (id_linha_producao, data_programacao);

CREATE SEQUENCE norda_pcp.sq_tabela_pcp;
CREATE TABLE norda_pcp.tabela_pcp (
  id_tabela_pcp               bigint PRIMARY KEY,
  codigo_empresa              integer NOT NULL REFERENCES norda_fis.empresa,
  situacao                    varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A','C','P','W','X')),
  prioridade                  integer,
  origem                      varchar(1) NOT NULL DEFAULT 'P' CHECK (origem IN ('P','M','T','E','I','B')),
  descricao                   varchar(200),
  operacao                    varchar(1) NOT NULL DEFAULT 'P' CHECK (operacao IN ('P','R','C')),
  justificativa_reprocesso    varchar(2000),
  data_abertura               timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  data_encerramento           timestamp(0),
  data_fechamento             timestamp(0),
  usuario_fechamento          varchar(30),
  data_finalizacao_consumo    timestamp(0),
  usuario_finalizacao_consumo varchar(30),
  finaliza_ordem_automatico   smallint DEFAULT 0 CHECK (finaliza_ordem_automatico IN (0,1)),
  data_programacao            timestamp(0),
  id_familia                  bigint REFERENCES norda_pcp.familia,
  quantidade                  numeric(15,3) DEFAULT 0,
  id_linha_producao           bigint REFERENCES norda_pcp.linha_producao,
  id_ordem_venda              bigint REFERENCES norda_ven.ordem_venda,
  lote_abate_etiqueta         smallint DEFAULT 0 CHECK (lote_abate_etiqueta IN (0,1)),
  turno1                      smallint DEFAULT 0 CHECK (turno1 IN (0,1)),
  turno2                      smallint DEFAULT 0 CHECK (turno2 IN (0,1)),
  turno3                      smallint DEFAULT 0 CHECK (turno3 IN (0,1)),
  turno4                      smallint DEFAULT 0 CHECK (turno4 IN (0,1)),
  ativa_entrada               smallint DEFAULT 0 CHECK (ativa_entrada IN (0,1)),
  ativa_saida                 smallint DEFAULT 0 CHECK (ativa_saida IN (0,1)),
  id_entidade_terceira        bigint REFERENCES norda_ven.entidade,
  liberado                    smallint DEFAULT 0 CHECK (liberado IN (0,1)),
  data_liberado               timestamp(0),
  usuario_liberado            varchar(30),
  id_recepcao_produto         bigint REFERENCES norda_ven.recepcao_produto,
  id_tabela_pcp_mae           bigint REFERENCES norda_pcp.tabela_pcp_mae ON DELETE SET NULL,
  producao_conjunta           smallint DEFAULT 0 CHECK (producao_conjunta IN (0,1))
);
-- The lists filter by line and programming date (or by situation for
-- generic orders), and find the orders of a mother.
CREATE INDEX tabela_pcp_linha_programacao ON norda_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX tabela_pcp_linha_generica ON norda_pcp.tabela_pcp (id_linha_producao, situacao)
  WHERE data_programacao IS NULL;
CREATE INDEX tabela_pcp_programacao ON norda_pcp.tabela_pcp (data_programacao);
CREATE INDEX tabela_pcp_id_mae ON norda_pcp.tabela_pcp (id_tabela_pcp_mae) WHERE id_tabela_pcp_mae IS NOT NULL;
CREATE INDEX tabela_pcp_ordem_venda ON norda_pcp.tabela_pcp (id_ordem_venda) WHERE id_ordem_venda IS NOT NULL;

-- Items to produce.
CREATE SEQUENCE norda_pcp.sq_item_tabela_pcp;
CREATE TABLE norda_pcp.item_tabela_pcp (
  id_item_tabela_pcp             bigint PRIMARY KEY,
  id_tabela_pcp                  bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE CASCADE,
  codigo_empresa                 integer NOT NULL REFERENCES norda_fis.empresa,
  id_parametro_lote              bigint REFERENCES norda_pcp.parametro_lote,
  id_idioma                      bigint REFERENCES norda_pcp.idioma,
  id_layout_exp                  bigint REFERENCES norda_ven.layout_exp,
  sequencial_produto             bigint REFERENCES norda_ven.produto,
  contra_marca                   varchar(60),
  situacao                       varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A','C','P')),
  data_producao                  timestamp(0),
  dias_congelamento              integer,
  limite_minimo_peso             numeric(12,3),
  limite_maximo_peso             numeric(12,3),
  tara_embalagem                 numeric(12,3),
  percentual_variacao_embalagem  numeric(7,3),
  tara_ordem_producao            numeric(12,3),
  qtd_minima_pecas               integer,
  qtd_maxima_pecas               integer,
  quantidade_caixas_pa           integer,
  quantidade_produzir            numeric(15,3),
  tipo_unidade_medida            varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo_unidade_medida IN ('U','P')),
  valor_unitario_dolar           numeric(15,4),
  especificacao_produto          varchar(2000),
  inicio_producao                timestamp(0),
  tolerancia                     numeric(7,3),
  rastreabilidade                varchar(40),
  data_etiqueta                  timestamp(0),
  formato_data_etiqueta          varchar(10) CHECK (formato_data_etiqueta IN
                                   ('DD/MM/YYYY','DD/MM/YY','MM/DD/YYYY','MM/YYYY','YYYY/MM','YYYY/MM/DD')),
  imprime_validade               smallint CHECK (imprime_validade IN (0,1)),
  imprime_data_producao          smallint CHECK (imprime_data_producao IN (0,1)),
  id_layout_exp_reprocesso       bigint REFERENCES norda_ven.layout_exp,
  data_abate                     timestamp(0),
  sexo                           varchar(1) CHECK (sexo IN ('M','F')),
  id_ordem_venda                 bigint REFERENCES norda_ven.ordem_venda,
  percentual_desossa             numeric(7,3),
  observacao                     varchar(2000),
  imprime_rastreabilidade        smallint CHECK (imprime_rastreabilidade IN (0,1)),
  sif                            varchar(10),
  registro_rotulo                varchar(30),
  fator_rastreabilidade_desossa  numeric(12,4),
  codigo_logistica               smallint CHECK (codigo_logistica BETWEEN 0 AND 9),
  imprimir_data_abate_reprocesso smallint CHECK (imprimir_data_abate_reprocesso IN (0,1)),
  id_layout_etq_interna          bigint REFERENCES norda_ven.layout_exp,
  prioridade_producao            integer,
  id_layout_exp_secundario       bigint REFERENCES norda_ven.layout_exp,
  id_layout_etq_interna_sec      bigint REFERENCES norda_ven.layout_exp,
  imprime_etiqueta_pallet        smallint CHECK (imprime_etiqueta_pallet IN (0,1)),
  quantidade_produzida_pallet    numeric(15,3),
  unidade_produzida_pallet       varchar(1) CHECK (unidade_produzida_pallet IN ('C','K')),
  enderecar_automaticamente      smallint CHECK (enderecar_automaticamente IN (0,1)),
  id_endereco_almoxarifado       bigint REFERENCES norda_mat.endereco_almoxarifado,
  id_processo                    bigint REFERENCES norda_pcp.processo,
  id_layout_etiqueta_pallet      bigint REFERENCES norda_ven.layout_exp,
  gera_consumo_auto_op_destino   smallint CHECK (gera_consumo_auto_op_destino IN (0,1)),
  id_linha_producao_destino      bigint REFERENCES norda_pcp.linha_producao,
  id_processo_destino            bigint REFERENCES norda_pcp.processo,
  turno1                         smallint DEFAULT 0 CHECK (turno1 IN (0,1)),
  turno2                         smallint DEFAULT 0 CHECK (turno2 IN (0,1)),
  turno3                         smallint DEFAULT 0 CHECK (turno3 IN (0,1)),
  turno4                         smallint DEFAULT 0 CHECK (turno4 IN (0,1)),
  pallet_distinto                smallint CHECK (pallet_distinto IN (0,1)),
  dias_validade                  integer,
  id_ov_contra_marca_item        bigint REFERENCES norda_ven.ordem_venda_contra_marca_item,
  sequencial_pedido              bigint REFERENCES norda_ven.pedido,
  quantidade_produzida           numeric(15,3),
  pecas_produzidas               integer,
  id_turno_producao              bigint REFERENCES norda_pcp.turno_producao,
  id_ordem_producao_processo     bigint
);
CREATE INDEX item_tabela_pcp_ordem ON norda_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX item_tabela_pcp_pedido ON norda_pcp.item_tabela_pcp (sequencial_pedido, sequencial_produto)
  WHERE sequencial_pedido IS NOT NULL;

-- Raw material (and leftovers, SOBRA = 1) of an order.
CREATE SEQUENCE norda_pcp.sq_ordem_producao;
CREATE TABLE norda_pcp.ordem_producao (
  id_ordem_producao           bigint PRIMARY KEY,
  id_tabela_pcp               bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE CASCADE,
  codigo_empresa              integer NOT NULL REFERENCES norda_fis.empresa,
  id_procedencia              bigint REFERENCES norda_pcp.procedencia,
  quantidade                  numeric(15,3),
  placa                       varchar(8),
  data                        timestamp(0),
  situacao                    varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P','A','C')),
  usuario                     varchar(30) NOT NULL DEFAULT session_user,
  observacao                  varchar(2000),
  numero_certificado          varchar(30),
  data_abate                  timestamp(0),
  sif                         varchar(10),
  id_recepcao_produto         bigint REFERENCES norda_ven.recepcao_produto,
  id_lote_abate               bigint REFERENCES norda_pec.lote_abate,
  id_linha_producao_abate     bigint REFERENCES norda_pcp.linha_producao,
  sequencial_produto          bigint REFERENCES norda_ven.produto,
  sobra                       smallint DEFAULT 0 CHECK (sobra IN (0,1)),
  ignora_pesagem_conferencia  smallint DEFAULT 0 CHECK (ignora_pesagem_conferencia IN (0,1)),
  ignora_leitura_etiqueta     smallint DEFAULT 0 CHECK (ignora_leitura_etiqueta IN (0,1)),
  id_parametro_lote           bigint REFERENCES norda_pcp.parametro_lote,
  id_processo                 bigint REFERENCES norda_pcp.processo,
  codigo_unidade_medida       varchar(6) REFERENCES norda_mat.unidade_medida,
  turno1                      smallint DEFAULT 0 CHECK (turno1 IN (0,1)),
  turno2                      smallint DEFAULT 0 CHECK (turno2 IN (0,1)),
  turno3                      smallint DEFAULT 0 CHECK (turno3 IN (0,1)),
  turno4                      smallint DEFAULT 0 CHECK (turno4 IN (0,1)),
  id_recepcao_item_rastreado  bigint REFERENCES norda_pcp.recepcao_item_rastreado
);
CREATE INDEX ordem_producao_ordem ON norda_pcp.ordem_producao (id_tabela_pcp);
ALTER TABLE norda_pcp.item_tabela_pcp
  ADD FOREIGN KEY (id_ordem_producao_processo) REFERENCES norda_pcp.ordem_producao ON DELETE SET NULL;

CREATE SEQUENCE norda_pcp.sq_ordem_producao_procedencia;
CREATE TABLE norda_pcp.ordem_producao_procedencia (
  id_ordem_producao_procedencia bigint PRIMARY KEY,
  id_ordem_producao             bigint NOT NULL REFERENCES norda_pcp.ordem_producao ON DELETE CASCADE,
  id_destino_abate              bigint NOT NULL REFERENCES norda_pec.destino_abate
);
CREATE SEQUENCE norda_pcp.sq_ordem_producao_lote;
CREATE TABLE norda_pcp.ordem_producao_lote (
  id_ordem_producao_lote  bigint PRIMARY KEY,
  id_ordem_producao       bigint NOT NULL REFERENCES norda_pcp.ordem_producao ON DELETE CASCADE,
  id_linha_producao_abate bigint REFERENCES norda_pcp.linha_producao,
  id_lote_abate           bigint NOT NULL REFERENCES norda_pec.lote_abate
);
CREATE INDEX ordem_producao_lote_op ON norda_pcp.ordem_producao_lote (id_ordem_producao);
CREATE SEQUENCE norda_pcp.sq_ordem_producao_terminal;
CREATE TABLE norda_pcp.ordem_producao_terminal (
  id_ordem_producao_terminal bigint PRIMARY KEY,
  id_ordem_producao          bigint NOT NULL REFERENCES norda_pcp.ordem_producao ON DELETE CASCADE,
  id_parametro_balanca       bigint NOT NULL REFERENCES norda_pcp.parametro_balanca
);

-- Partial or final closures of an order; the latest has the greatest key.
CREATE SEQUENCE norda_pcp.sq_tabela_pcp_encerramento;
CREATE TABLE norda_pcp.tabela_pcp_encerramento (
  id_tabela_pcp_encerramento  bigint PRIMARY KEY,
  id_tabela_pcp               bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  data_encerramento           timestamp(0) NOT NULL,
  usuario_encerramento        varchar(30) NOT NULL,
  data_fechamento             timestamp(0),
  usuario_fechamento          varchar(30),
  data_finalizacao_consumo    timestamp(0),
  usuario_finalizacao_consumo varchar(30),
  tipo_encerramento           varchar(1) NOT NULL CHECK (tipo_encerramento IN ('E','F'))
);
CREATE INDEX tabela_pcp_encerramento_ordem ON norda_pcp.tabela_pcp_encerramento (id_tabela_pcp, id_tabela_pcp_encerramento);

-- Inputs (packaging and other materials) of an order.
CREATE SEQUENCE norda_pcp.sq_item_tabela_pcp_insumo;
CREATE TABLE norda_pcp.item_tabela_pcp_insumo (
  id_item_tabela_pcp_insumo    bigint PRIMARY KEY,
  id_tabela_pcp                bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE CASCADE,
  codigo_material              bigint NOT NULL REFERENCES norda_mat.material,
  codigo_unidade_medida        varchar(6) REFERENCES norda_mat.unidade_medida,
  descartar                    smallint DEFAULT 0 CHECK (descartar IN (0,1)),
  requisicao                   smallint DEFAULT 0 CHECK (requisicao IN (0,1)),
  consumo_previsto             numeric(18,5) DEFAULT 0,
  consumo_teorico              numeric(18,5) DEFAULT 0,
  consumo_real                 numeric(18,5) DEFAULT 0,
  codigo_almoxarifado          bigint REFERENCES norda_mat.almoxarifado,
  codigo_conta_contabil        bigint REFERENCES norda_fis.conta_contabil,
  codigo_objeto_custo          bigint REFERENCES norda_ger.objeto_custo,
  codigo_almoxarifado_anterior bigint REFERENCES norda_mat.almoxarifado,
  codigo_objeto_custo_anterior bigint REFERENCES norda_ger.objeto_custo,
  origem                       varchar(1) NOT NULL DEFAULT 'M' CHECK (origem IN ('M','A','F')),
  usuario                      varchar(30),
  data_criacao                 timestamp(0),
  especie                      varchar(1) CHECK (especie IN ('E','I','M')),
  permite_alteracao            smallint DEFAULT 1 CHECK (permite_alteracao IN (0,1)),
  sequencial_produto           bigint REFERENCES norda_ven.produto,
  id_tabela_pcp_encerramento   bigint REFERENCES norda_pcp.tabela_pcp_encerramento ON DELETE SET NULL,
  insumo_rastreado             smallint DEFAULT 0 CHECK (insumo_rastreado IN (0,1))
);
CREATE INDEX item_tabela_pcp_insumo_ordem ON norda_pcp.item_tabela_pcp_insumo (id_tabela_pcp);

CREATE SEQUENCE norda_pcp.sq_entrada_insumos_rastreados;
CREATE TABLE norda_pcp.entrada_insumos_rastreados (
  id_entrada_insumos_rastreados bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_entrada_insumos_rastreados'),
  id_item_tabela_pcp_insumo     bigint NOT NULL REFERENCES norda_pcp.item_tabela_pcp_insumo ON DELETE RESTRICT,
  quantidade                    numeric(18,5) NOT NULL,
  lote                          varchar(30),
  data                          timestamp(0)
);

-- Inputs lacking stock found by the closing of the session's last order:
-- private to the database session, as the other scratch lists.
CREATE TABLE norda_pcp.temp_item_consumo_sem_estoque_dados (
  pid                   integer NOT NULL DEFAULT pg_backend_pid(),
  sessao                text    NOT NULL DEFAULT norda.sessao_atual(),
  codigo_material       bigint,
  descricao             varchar(120),
  qtde                  numeric(18,5),
  qtde_estoque          numeric(18,5),
  codigo_almoxarifado   bigint,
  codigo_unidade_medida varchar(6)
);
CREATE INDEX temp_item_consumo_sem_estoque_pid ON norda_pcp.temp_item_consumo_sem_estoque_dados (pid);
CREATE VIEW norda_pcp.temp_item_consumo_sem_estoque AS
  SELECT codigo_material, descricao, qtde, qtde_estoque, codigo_almoxarifado, codigo_unidade_medida
    FROM norda_pcp.temp_item_consumo_sem_estoque_dados
   WHERE pid = pg_backend_pid() AND sessao = current_setting('norda.sessao', true);
REVOKE ALL ON norda_pcp.temp_item_consumo_sem_estoque_dados FROM norda_user;

CREATE SEQUENCE norda_pcp.sq_item_tabela_pcp_mix;
CREATE TABLE norda_pcp.item_tabela_pcp_mix (
  id_item_tabela_pcp_mix bigint PRIMARY KEY,
  id_tabela_pcp          bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE CASCADE,
  id_mix_corte           bigint NOT NULL REFERENCES norda_pcp.mix_corte,
  id_procedencia         bigint REFERENCES norda_pcp.procedencia,
  id_parametro_lote      bigint REFERENCES norda_pcp.parametro_lote,
  data_abate             date,
  quantidade_programada  numeric(15,3),
  UNIQUE (id_tabela_pcp, id_mix_corte)
);

CREATE SEQUENCE norda_pcp.sq_tabela_pcp_rem_benef;
CREATE TABLE norda_pcp.tabela_pcp_rem_beneficiamento (
  id_tabela_pcp_rem_benefi bigint PRIMARY KEY,
  id_tabela_pcp            bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  sequencial_nota_saida    bigint NOT NULL REFERENCES norda_mat.nota_saida,
  usuario                  varchar(30),
  data_criacao             timestamp(0)
);
CREATE SEQUENCE norda_pcp.sq_tabela_pcp_ret_benef;
CREATE TABLE norda_pcp.tabela_pcp_ret_beneficiamento (
  id_tabela_pcp_ret_benefi bigint PRIMARY KEY,
  id_tabela_pcp            bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  sequencial_nota_entrada  bigint NOT NULL REFERENCES norda_mat.nota_entrada,
  tipo_retorno             varchar(1) CHECK (tipo_retorno IN ('A','I')),
  usuario                  varchar(30),
  data_criacao             timestamp(0)
);

CREATE SEQUENCE norda_pcp.sq_tabela_pcp_liberacao;
CREATE TABLE norda_pcp.tabela_pcp_liberacao (
  id_tabela_pcp_liberacao bigint PRIMARY KEY,
  id_tabela_pcp           bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  data                    timestamp(0) NOT NULL,
  usuario                 varchar(30) NOT NULL,
  estacao_trabalho        varchar(60),
  liberado                smallint NOT NULL CHECK (liberado IN (0,1))
);
CREATE INDEX tabela_pcp_liberacao_ordem ON norda_pcp.tabela_pcp_liberacao (id_tabela_pcp);

CREATE SEQUENCE norda_pcp.sq_tabela_pcp_rendimento;
CREATE TABLE norda_pcp.tabela_pcp_rendimento (
  id_tabela_pcp_rendimento bigint PRIMARY KEY,
  id_tabela_pcp            bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  sequencial_produto       bigint REFERENCES norda_ven.produto,
  quantidade               numeric(15,3),
  peso                     numeric(15,3)
);

-- Start/stop history of an order in production control. Each row is one
-- period: 'A' input and output on, 'E' input only, 'S' output only,
-- 'P' stopped (with the stop reason). The open period has no end.
CREATE SEQUENCE norda_pcp.sq_historico_horas_tabela_pcp;
CREATE TABLE norda_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_historico_horas_tabela_pcp'),
  id_tabela_pcp  bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  situacao       varchar(1) NOT NULL CHECK (situacao IN ('A','E','S','P')),
  data_inicio    timestamp(0) NOT NULL,
  usuario_inicio varchar(30) NOT NULL,
  data_fim       timestamp(0),
  usuario_fim    varchar(30),
  motivo_parada  varchar(100),
  CHECK (data_fim IS NULL OR data_fim >= data_inicio)
);
CREATE INDEX historico_horas_tabela_pcp_ordem
  ON norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, id_historico_horas_tabela_pcp);
CREATE UNIQUE INDEX historico_horas_tabela_pcp_aberto
  ON norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp) WHERE data_fim IS NULL;

-- Produced boxes (production lots) and their links.
CREATE SEQUENCE norda_pcp.sq_lote_entrada;
CREATE TABLE norda_pcp.lote_entrada (
  id_lote_entrada          bigint PRIMARY KEY,
  codigo_empresa           integer NOT NULL REFERENCES norda_fis.empresa,
  id_tabela_pcp            bigint REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  id_item_tabela_pcp       bigint REFERENCES norda_pcp.item_tabela_pcp ON DELETE RESTRICT,
  sequencial_produto       bigint REFERENCES norda_ven.produto,
  id_parametro_lote        bigint REFERENCES norda_pcp.parametro_lote,
  data_producao            timestamp(0) NOT NULL,
  especie_movimento        varchar(3) NOT NULL DEFAULT 'PRD',
  producao                 smallint NOT NULL DEFAULT 1 CHECK (producao IN (0,1)),
  cancelado                smallint NOT NULL DEFAULT 0 CHECK (cancelado IN (0,1)),
  peso                     numeric(15,3),
  pecas                    integer,
  codigo_almoxarifado      bigint REFERENCES norda_mat.almoxarifado,
  sequencial_pedido        bigint REFERENCES norda_ven.pedido,
  id_rastreio_origem       bigint REFERENCES norda_pcp.recepcao_item_rastreado,
  id_item_recepcao_produto bigint REFERENCES norda_ven.item_recepcao_produto,
  id_item_lote_devolucao   bigint,
  sobra                    smallint DEFAULT 0 CHECK (sobra IN (0,1))
);
CREATE INDEX lote_entrada_ordem ON norda_pcp.lote_entrada (id_tabela_pcp);
CREATE INDEX lote_entrada_item ON norda_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX lote_entrada_pedido ON norda_pcp.lote_entrada (sequencial_pedido) WHERE sequencial_pedido IS NOT NULL;
ALTER TABLE norda_ven.item_pedido_lote ADD FOREIGN KEY (id_lote_entrada) REFERENCES norda_pcp.lote_entrada;
CREATE TABLE norda_pcp.lote_entrada_lote_abate (
  id_lote_entrada bigint NOT NULL REFERENCES norda_pcp.lote_entrada ON DELETE CASCADE,
  id_lote_abate   bigint NOT NULL REFERENCES norda_pec.lote_abate,
  PRIMARY KEY (id_lote_entrada, id_lote_abate)
);

-- Deboning weighings of raw material.
CREATE SEQUENCE norda_pec.sq_pesagem_desossa;
CREATE TABLE norda_pec.pesagem_desossa (
  id_pesagem_desossa         bigint PRIMARY KEY,
  id_ordem_producao          bigint NOT NULL REFERENCES norda_pcp.ordem_producao ON DELETE RESTRICT,
  id_tipificacao_gado        bigint,
  id_especie_gado            bigint REFERENCES norda_pec.especie_gado,
  id_qualidade_carcaca       bigint,
  numero                     integer,
  peso                       numeric(12,3),
  usuario                    varchar(30),
  sequencial_produto         bigint REFERENCES norda_ven.produto,
  id_parametro_lote          bigint REFERENCES norda_pcp.parametro_lote,
  data_movimento             timestamp(0),
  id_local_producao          bigint,
  forma_entrada              varchar(1) CHECK (forma_entrada IN ('A','M')),
  id_endereco_almoxarifado   bigint REFERENCES norda_mat.endereco_almoxarifado,
  id_lote_entrada            bigint REFERENCES norda_pcp.lote_entrada,
  id_registro_abate          bigint,
  etiqueta_rastreabilidade   varchar(40),
  banda                      varchar(1),
  tara_gancheira             numeric(12,3),
  tara_carretilha            numeric(12,3),
  tara_gancheira_produto     numeric(12,3),
  tara_carretilha_produto    numeric(12,3),
  id_tabela_pcp_encerramento bigint REFERENCES norda_pcp.tabela_pcp_encerramento ON DELETE SET NULL
);
CREATE INDEX pesagem_desossa_op ON norda_pec.pesagem_desossa (id_ordem_producao);

-- Quartering of carcasses for an order.
CREATE TABLE norda_pcp.quarteio (
  id_quarteio     bigint PRIMARY KEY,
  id_tabela_pcp   bigint REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  id_lote_entrada bigint REFERENCES norda_pcp.lote_entrada,
  data            timestamp(0),
  estornado       smallint DEFAULT 0 CHECK (estornado IN (0,1))
);
ALTER TABLE norda_pec.carcaca_pesagem ADD COLUMN id_quarteio bigint REFERENCES norda_pcp.quarteio;

-- Gross requirements computed from the orders (processado = 1 when done).
CREATE TABLE norda_pcp.necessidade_bruta (
  id_necessidade_bruta bigint PRIMARY KEY,
  id_tabela_pcp        bigint NOT NULL REFERENCES norda_pcp.tabela_pcp ON DELETE CASCADE,
  codigo_material      bigint REFERENCES norda_mat.material,
  quantidade           numeric(18,5),
  processado           smallint NOT NULL DEFAULT 0 CHECK (processado IN (0,1))
);
CREATE INDEX necessidade_bruta_ordem ON norda_pcp.necessidade_bruta (id_tabela_pcp);

-- Separation lots and pre-labels with their sampling.
CREATE TABLE norda_pcp.lote_separacao (
  id_lote_separacao bigint PRIMARY KEY,
  id_destino_abate  bigint REFERENCES norda_pec.destino_abate,
  peso_limite_lote  numeric(15,3),
  situacao          varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A','F','I'))
);
CREATE TABLE norda_pcp.pre_etiqueta (
  id_pre_etiqueta         bigint PRIMARY KEY,
  id_item_tabela_pcp      bigint NOT NULL REFERENCES norda_pcp.item_tabela_pcp ON DELETE CASCADE,
  id_lote_separacao       bigint REFERENCES norda_pcp.lote_separacao,
  sequencia_etiqueta      integer NOT NULL,
  peso_liquido            numeric(12,3),
  ultima_etiqueta_lote    integer,
  amostra                 varchar(1) CHECK (amostra IN ('S','N')),
  amostra_automatica      smallint CHECK (amostra_automatica IN (0,1)),
  data_separacao_amostra  timestamp(0),
  user_separacao_amostra  varchar(30),
  data_coleta_amostra     timestamp(0),
  amostra_setada_enc_op   smallint CHECK (amostra_setada_enc_op IN (0,1))
);
CREATE INDEX pre_etiqueta_item ON norda_pcp.pre_etiqueta (id_item_tabela_pcp);

CREATE TABLE norda_pcp.impressao_etiqueta_interna (
  id_impressao_etiqueta_interna bigint PRIMARY KEY,
  id_item_tabela_pcp            bigint NOT NULL REFERENCES norda_pcp.item_tabela_pcp,
  data                          timestamp(0),
  usuario                       varchar(30)
);
CREATE INDEX impressao_etiqueta_interna_item ON norda_pcp.impressao_etiqueta_interna (id_item_tabela_pcp);

-- Material requisitions of an order.
CREATE TABLE norda_mat.requisicao (
  id_requisicao       bigint PRIMARY KEY,
  codigo_empresa      integer NOT NULL REFERENCES norda_fis.empresa,
  id_tabela_pcp       bigint REFERENCES norda_pcp.tabela_pcp ON DELETE RESTRICT,
  tipo                varchar(1) NOT NULL DEFAULT 'M',
  data                timestamp(0),
  usuario             varchar(30)
);
CREATE TABLE norda_mat.item_requisicao (
  id_item_requisicao  bigint PRIMARY KEY,
  id_requisicao       bigint NOT NULL REFERENCES norda_mat.requisicao ON DELETE CASCADE,
  codigo_material     bigint NOT NULL REFERENCES norda_mat.material,
  codigo_almoxarifado bigint REFERENCES norda_mat.almoxarifado,
  quantidade          numeric(18,5),
  quantidade_retirada numeric(18,5)
);
