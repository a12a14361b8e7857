-- Registries the production planning reads: units, materials, stores,
-- accounts and cost objects, entities, sales lines and products, livestock
-- registries, production lines with their processes, families and groups,
-- lot parameters, origins, shifts, technical sheets and company parameters.
-- Keys are numbers; flags are 0/1; codes are upper-case letters checked here.

-- More columns of framework tables.
ALTER TABLE norda_ven.layout_exp
  ADD COLUMN codigo_empresa integer REFERENCES norda_fis.empresa,
  ADD COLUMN prefixo        varchar(20),
  ADD COLUMN extensao       varchar(10),
  ADD COLUMN tipo           varchar(1),
  ADD COLUMN sql            text;
ALTER TABLE norda.config_norda
  ADD COLUMN utiliza_producao_encomenda smallint;
-- Field-level audit entries (label registration changes of order items).
ALTER TABLE norda.log_norda
  ADD COLUMN campo          varchar(60),
  ADD COLUMN valor_anterior varchar(4000),
  ADD COLUMN valor_atual    varchar(4000);

CREATE TABLE norda.horas (
  hora smallint PRIMARY KEY CHECK (hora BETWEEN 0 AND 23)
);
-- Clock difference tolerated per workstation (hours); none = the default.
CREATE TABLE norda.diferenca_data_hora (
  estacao_trabalho varchar(60) PRIMARY KEY,
  diferenca_horas  numeric(5,2) NOT NULL
);

-- ---------------------------------------------------------------- materials
CREATE TABLE norda_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);
CREATE TABLE norda_mat.material (
  codigo_material        bigint PRIMARY KEY,
  nome                   varchar(120) NOT NULL,
  codigo_unidade_medida  varchar(6) REFERENCES norda_mat.unidade_medida,
  tipo_material          varchar(1) NOT NULL DEFAULT 'I'
                         CHECK (tipo_material IN ('P','M','I','E','S')),
  id_layout_exp          bigint REFERENCES norda_ven.layout_exp,
  situacao               varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A','I'))
);
CREATE SEQUENCE norda_mat.sq_historico_bloqueio_material;
CREATE TABLE norda_mat.historico_bloqueio_material (
  id_historico_bloqueio_material bigint PRIMARY KEY
                                 DEFAULT nextval('norda_mat.sq_historico_bloqueio_material'),
  codigo_material bigint NOT NULL REFERENCES norda_mat.material,
  tipo            varchar(1) NOT NULL CHECK (tipo IN ('B','D')),
  data            timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  usuario         varchar(30),
  motivo          varchar(200)
);
CREATE INDEX historico_bloqueio_material_mat ON norda_mat.historico_bloqueio_material (codigo_material);

CREATE TABLE norda_mat.almoxarifado (
  codigo_almoxarifado bigint PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  codigo_empresa      integer NOT NULL REFERENCES norda_fis.empresa,
  ativo               smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1))
);
CREATE VIEW norda_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, descricao, codigo_empresa FROM norda_mat.almoxarifado WHERE ativo = 1;
CREATE TABLE norda_mat.camara (
  id_camara      bigint PRIMARY KEY,
  codigo_camara  integer NOT NULL,
  descricao      varchar(60),
  numero_camara  integer,
  codigo_empresa integer REFERENCES norda_fis.empresa,
  ativo          smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1))
);
CREATE TABLE norda_mat.endereco_almoxarifado (
  id_endereco_almoxarifado bigint PRIMARY KEY,
  codigo_almoxarifado      bigint NOT NULL REFERENCES norda_mat.almoxarifado,
  id_camara                bigint REFERENCES norda_mat.camara,
  busca                    varchar(30) NOT NULL,
  descricao                varchar(60),
  ativo                    smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1)),
  situacao                 varchar(1) NOT NULL DEFAULT 'L' CHECK (situacao IN ('L','B'))
);
CREATE TABLE norda_mat.motivo_bloqueio_endereco (
  id_motivo_bloqueio_endereco bigint PRIMARY KEY,
  descricao                   varchar(100) NOT NULL
);
CREATE TABLE norda_mat.historico_bloqueio_endereco (
  id_historico_bloqueio_endereco bigint PRIMARY KEY,
  id_endereco_almoxarifado    bigint NOT NULL REFERENCES norda_mat.endereco_almoxarifado,
  id_motivo_bloqueio_endereco bigint REFERENCES norda_mat.motivo_bloqueio_endereco,
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('B','D')),
  data                        timestamp(0) NOT NULL,
  usuario                     varchar(30)
);
CREATE TABLE norda_mat.tipo_movimentacao (
  codigo_tipo_movimentacao bigint PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  operacao                 varchar(1) NOT NULL CHECK (operacao IN ('E','S')),
  classificacao            varchar(1),
  contabilizar             smallint NOT NULL DEFAULT 0 CHECK (contabilizar IN (0,1))
);
-- Stock of a material in a store today (what closing an order checks the
-- consumed inputs against).
CREATE TABLE norda_mat.estoque_material (
  codigo_almoxarifado bigint NOT NULL REFERENCES norda_mat.almoxarifado,
  codigo_material     bigint NOT NULL REFERENCES norda_mat.material,
  quantidade          numeric(18,5) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material)
);
CREATE TABLE norda_mat.parametro_materiais (
  codigo_empresa        integer PRIMARY KEY REFERENCES norda_fis.empresa,
  utiliza_normativa_brc smallint DEFAULT 0 CHECK (utiliza_normativa_brc IN (0,1))
);

-- ------------------------------------------------------ accounts and costs
CREATE TABLE norda_fis.filial (
  codigo_empresa        integer NOT NULL REFERENCES norda_fis.empresa,
  codigo_empresa_filial integer NOT NULL REFERENCES norda_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
CREATE TABLE norda_fis.pais (
  codigo_pais integer PRIMARY KEY,
  nome        varchar(60) NOT NULL,
  sigla       varchar(3)
);
CREATE TABLE norda_fis.modelo_documento_efd (
  id_modelo_documento_efd bigint PRIMARY KEY,
  codigo                  varchar(4) NOT NULL,
  descricao               varchar(100)
);
CREATE TABLE norda_fis.tipo_item_efd (
  id_tipo_item_efd bigint PRIMARY KEY,
  codigo           varchar(2) NOT NULL,
  descricao        varchar(100)
);
CREATE TABLE norda_ger.empenho (
  codigo_empenho bigint PRIMARY KEY,
  descricao      varchar(100) NOT NULL
);
CREATE TABLE norda_fis.conta_contabil (
  codigo_conta_contabil bigint PRIMARY KEY,
  conta                 varchar(30) NOT NULL,
  descricao             varchar(100) NOT NULL,
  codigo_empresa        integer NOT NULL REFERENCES norda_fis.empresa,
  codigo_conta_pai      bigint REFERENCES norda_fis.conta_contabil,
  ativa                 smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0,1)),
  visivel_financeiro    smallint NOT NULL DEFAULT 1 CHECK (visivel_financeiro IN (0,1)),
  possui_centro_custo   smallint NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0,1)),
  codigo_empenho        bigint REFERENCES norda_ger.empenho
);
CREATE TABLE norda_ger.objeto_custo (
  codigo_objeto_custo bigint PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  codigo_empresa      integer REFERENCES norda_fis.empresa,
  ativo               smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1))
);
CREATE TABLE norda_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil bigint NOT NULL REFERENCES norda_fis.conta_contabil,
  codigo_objeto_custo   bigint NOT NULL REFERENCES norda_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE TABLE norda_rh.funcionario (
  id_funcionario          bigint PRIMARY KEY,
  nome                    varchar(100) NOT NULL,
  username                varchar(30) UNIQUE,
  codigo_empresa          integer REFERENCES norda_fis.empresa,
  encerrar_ordem_producao smallint NOT NULL DEFAULT 0 CHECK (encerrar_ordem_producao IN (0,1))
);
CREATE TABLE norda_ger.objeto_custo_funcionario (
  codigo_objeto_custo bigint NOT NULL REFERENCES norda_ger.objeto_custo,
  id_funcionario      bigint NOT NULL REFERENCES norda_rh.funcionario,
  PRIMARY KEY (codigo_objeto_custo, id_funcionario)
);

-- ---------------------------------------------------------------- entities
CREATE TABLE norda_ven.entidade (
  id_entidade     bigint PRIMARY KEY,
  codigo_entidade bigint NOT NULL UNIQUE,
  nome            varchar(100) NOT NULL,
  nome_fantasia   varchar(60),
  cnpj_cpf        varchar(18),
  codigo_pais     integer REFERENCES norda_fis.pais,
  ativa           smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0,1))
);
CREATE TABLE norda_mat.fornecedor (
  codigo_fornecedor bigint PRIMARY KEY,
  id_entidade       bigint NOT NULL REFERENCES norda_ven.entidade,
  razao_social      varchar(100) NOT NULL,
  sif               varchar(10),
  orgao_sanitario   varchar(20)
);
CREATE TABLE norda_fin.cliente (
  codigo_cliente bigint PRIMARY KEY,
  id_entidade    bigint NOT NULL REFERENCES norda_ven.entidade,
  razao_social   varchar(100) NOT NULL
);

-- -------------------------------------------------------- livestock basics
CREATE TABLE norda_pec.pecuarista (
  id_pecuarista bigint PRIMARY KEY,
  id_entidade   bigint NOT NULL REFERENCES norda_ven.entidade
);
CREATE TABLE norda_pec.propriedade_rural (
  id_propriedade_rural bigint PRIMARY KEY,
  id_pecuarista        bigint NOT NULL REFERENCES norda_pec.pecuarista,
  nome                 varchar(100) NOT NULL,
  municipio            varchar(60)
);
-- Slaughter destinations (markets) with their sampling and lot rules.
CREATE TABLE norda_pec.destino_abate (
  id_destino_abate            bigint PRIMARY KEY,
  sigla                       varchar(10) NOT NULL,
  descricao                   varchar(60) NOT NULL,
  tipo_destino                varchar(1) NOT NULL DEFAULT 'P',
  ativo                       smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1)),
  prioridade                  integer,
  codigo_pais                 integer REFERENCES norda_fis.pais,
  data_abate                  smallint DEFAULT 0 CHECK (data_abate IN (0,1)),
  utiliza_coleta_lote         smallint DEFAULT 0 CHECK (utiliza_coleta_lote IN (0,1)),
  coleta_primeira_caixa_lote  smallint DEFAULT 0 CHECK (coleta_primeira_caixa_lote IN (0,1)),
  coleta_ultima_caixa_lote    smallint DEFAULT 0 CHECK (coleta_ultima_caixa_lote IN (0,1)),
  coleta_aleatoria_caixa_lote smallint DEFAULT 0 CHECK (coleta_aleatoria_caixa_lote IN (0,1)),
  qtde_caixa_coleta_lote      integer,
  exige_controle_contra_marca smallint DEFAULT 0 CHECK (exige_controle_contra_marca IN (0,1)),
  controle_lote_por_op        smallint DEFAULT 0 CHECK (controle_lote_por_op IN (0,1)),
  qtde_maxima_kg_lote         numeric(15,3)
);
CREATE TABLE norda_pec.parametros (
  codigo_empresa    integer PRIMARY KEY REFERENCES norda_fis.empresa,
  habilitado_ue     smallint DEFAULT 0 CHECK (habilitado_ue IN (0,1)),
  hora_inicio_abate time(0),
  cabecas_hora      numeric(8,2)
);

-- ------------------------------------------------------------- sales lines
-- Commercial product lines; the origin says which production makes them.
CREATE TABLE norda_ven.linha (
  sequencial_linha   bigint PRIMARY KEY,
  codigo_linha       integer NOT NULL UNIQUE,
  descricao          varchar(60) NOT NULL,
  origem             varchar(1) CHECK (origem IN ('P','M','T','E','I','B')),
  produto_exportacao smallint NOT NULL DEFAULT 0 CHECK (produto_exportacao IN (0,1))
);
CREATE TABLE norda_ven.embalagem (
  id_embalagem bigint PRIMARY KEY,
  descricao    varchar(60) NOT NULL,
  peso         numeric(12,3)
);
CREATE TABLE norda_pcp.idioma (
  id_idioma bigint PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
CREATE TABLE norda_pcp.cor (
  id_cor    bigint PRIMARY KEY,
  descricao varchar(60) NOT NULL
);

-- ------------------------------------------------- production line set-up
CREATE TABLE norda_pcp.processo (
  id_processo bigint PRIMARY KEY,
  descricao   varchar(60) NOT NULL
);
CREATE SEQUENCE norda_pcp.sq_linha_producao;
CREATE TABLE norda_pcp.linha_producao (
  id_linha_producao               bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_linha_producao'),
  codigo_empresa                  integer NOT NULL REFERENCES norda_fis.empresa,
  descricao                       varchar(60) NOT NULL,
  tipo_processo                   varchar(1) NOT NULL CHECK (tipo_processo IN ('D','M','T','E','I','B')),
  ativa                           smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0,1)),
  pesagem                         smallint NOT NULL DEFAULT 0 CHECK (pesagem IN (0,1)),
  pesagem_entrada                 varchar(1),
  pesagem_saida                   varchar(1),
  gera_requisicao_automatica      smallint NOT NULL DEFAULT 0 CHECK (gera_requisicao_automatica IN (0,1)),
  codigo_almoxarifado_insumo      bigint REFERENCES norda_mat.almoxarifado,
  codigo_almoxarifado_producao    bigint REFERENCES norda_mat.almoxarifado,
  codigo_objeto_custo             bigint REFERENCES norda_ger.objeto_custo,
  codigo_conta_contabil_consumo   bigint REFERENCES norda_fis.conta_contabil,
  tipo_movimentacao_requisicao    bigint REFERENCES norda_mat.tipo_movimentacao,
  forma_entrada_padrao            varchar(1) CHECK (forma_entrada_padrao IN ('A','M')),
  data_producao_igual_program     smallint NOT NULL DEFAULT 0 CHECK (data_producao_igual_program IN (0,1)),
  valida_data_encerramento_op     varchar(1) CHECK (valida_data_encerramento_op IN ('M','I','N')),
  dias_limite_data_abate          integer,
  dias_futuro_data_etiqueta       integer,
  obriga_ordem_recebimento_op     smallint NOT NULL DEFAULT 0 CHECK (obriga_ordem_recebimento_op IN (0,1)),
  reabertura_producao             integer,
  permite_fechar_op_elaboracao    smallint NOT NULL DEFAULT 0 CHECK (permite_fechar_op_elaboracao IN (0,1)),
  utiliza_turno_producao          smallint NOT NULL DEFAULT 0 CHECK (utiliza_turno_producao IN (0,1)),
  possui_etapas_producao          smallint NOT NULL DEFAULT 0 CHECK (possui_etapas_producao IN (0,1)),
  operacao_producao               smallint NOT NULL DEFAULT 1 CHECK (operacao_producao IN (0,1)),
  operacao_reprocesso             smallint NOT NULL DEFAULT 0 CHECK (operacao_reprocesso IN (0,1)),
  operacao_reclassificacao        smallint NOT NULL DEFAULT 0 CHECK (operacao_reclassificacao IN (0,1)),
  rastreado                       smallint NOT NULL DEFAULT 0 CHECK (rastreado IN (0,1)),
  lote_abate_etiqueta             smallint NOT NULL DEFAULT 0 CHECK (lote_abate_etiqueta IN (0,1)),
  lote_abate_etiqueta_op          smallint NOT NULL DEFAULT 0 CHECK (lote_abate_etiqueta_op IN (0,1)),
  lote_abate_etiqueta_op_default  smallint NOT NULL DEFAULT 0 CHECK (lote_abate_etiqueta_op_default IN (0,1)),
  informar_qtde_pecas             smallint NOT NULL DEFAULT 0 CHECK (informar_qtde_pecas IN (0,1)),
  gera_materia_prima_produto      smallint NOT NULL DEFAULT 0 CHECK (gera_materia_prima_produto IN (0,1)),
  utiliza_un_medida_insumo_cons   smallint NOT NULL DEFAULT 0 CHECK (utiliza_un_medida_insumo_cons IN (0,1)),
  utiliza_mix_corte               smallint NOT NULL DEFAULT 0 CHECK (utiliza_mix_corte IN (0,1)),
  editar_modificar_tara           smallint NOT NULL DEFAULT 0 CHECK (editar_modificar_tara IN (0,1)),
  controlar_insumo                smallint NOT NULL DEFAULT 0 CHECK (controlar_insumo IN (0,1)),
  producao_conjunta               smallint NOT NULL DEFAULT 0 CHECK (producao_conjunta IN (0,1)),
  permite_informar_dias_validade  smallint NOT NULL DEFAULT 0 CHECK (permite_informar_dias_validade IN (0,1)),
  ativar_validacao_procedencia    smallint NOT NULL DEFAULT 0 CHECK (ativar_validacao_procedencia IN (0,1)),
  utiliza_producao_encomenda      smallint NOT NULL DEFAULT 0 CHECK (utiliza_producao_encomenda IN (0,1))
);
CREATE INDEX linha_producao_empresa ON norda_pcp.linha_producao (codigo_empresa);

CREATE SEQUENCE norda_pcp.sq_usuario_linha_producao;
CREATE TABLE norda_pcp.usuario_linha_producao (
  id_usuario_linha_producao bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_usuario_linha_producao'),
  usuario           varchar(30) NOT NULL,
  id_linha_producao bigint NOT NULL REFERENCES norda_pcp.linha_producao ON DELETE CASCADE,
  UNIQUE (usuario, id_linha_producao)
);
CREATE SEQUENCE norda_pcp.sq_linha_producao_processo;
CREATE TABLE norda_pcp.linha_producao_processo (
  id_linha_producao_processo bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_linha_producao_processo'),
  id_linha_producao   bigint NOT NULL REFERENCES norda_pcp.linha_producao ON DELETE CASCADE,
  id_processo         bigint NOT NULL REFERENCES norda_pcp.processo,
  sequencia           integer NOT NULL,
  pesagem_entrada     varchar(1) NOT NULL DEFAULT 'M' CHECK (pesagem_entrada IN ('A','M')),
  pesagem_saida       varchar(1) NOT NULL DEFAULT 'M' CHECK (pesagem_saida IN ('A','M')),
  agrupar             integer,
  imprimir_etiqueta   smallint NOT NULL DEFAULT 0 CHECK (imprimir_etiqueta IN (0,1)),
  codigo_almoxarifado bigint REFERENCES norda_mat.almoxarifado,
  UNIQUE (id_linha_producao, id_processo)
);
CREATE TABLE norda_pcp.turno_producao (
  id_turno_producao bigint PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  hora_inicio       time(0),
  hora_fim          time(0)
);

-- Yield families and their groups of products.
CREATE SEQUENCE norda_pcp.sq_familia;
CREATE TABLE norda_pcp.familia (
  id_familia       bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_familia'),
  codigo_familia   integer NOT NULL UNIQUE,
  descricao        varchar(60) NOT NULL,
  tipo_processo    varchar(1) CHECK (tipo_processo IN ('D','M','T','E','I','B')),
  peso_medio       numeric(12,3),
  rendimento_total numeric(7,3),
  ativo            smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1))
);
CREATE TABLE norda_pcp.familia_materia_prima (
  id_familia      bigint NOT NULL REFERENCES norda_pcp.familia ON DELETE CASCADE,
  codigo_material bigint NOT NULL REFERENCES norda_mat.material,
  PRIMARY KEY (id_familia, codigo_material)
);
CREATE SEQUENCE norda_pcp.sq_grupo;
CREATE TABLE norda_pcp.grupo (
  id_grupo            bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_grupo'),
  descricao           varchar(60) NOT NULL,
  id_familia          bigint REFERENCES norda_pcp.familia,
  apuracao_rendimento varchar(1) CHECK (apuracao_rendimento IN ('P','R','D')),
  rendimento_padrao   numeric(7,3)
);
CREATE TABLE norda_pcp.grupo_materia_prima (
  id_grupo        bigint NOT NULL REFERENCES norda_pcp.grupo ON DELETE CASCADE,
  codigo_material bigint NOT NULL REFERENCES norda_mat.material,
  PRIMARY KEY (id_grupo, codigo_material)
);

-- ----------------------------------------------------------------- products
CREATE TABLE norda_ven.produto (
  sequencial_produto            bigint PRIMARY KEY,
  codigo_produto                bigint NOT NULL UNIQUE,
  descricao                     varchar(120) NOT NULL,
  codigo_material               bigint REFERENCES norda_mat.material,
  sequencial_linha              bigint REFERENCES norda_ven.linha,
  id_grupo                      bigint REFERENCES norda_pcp.grupo,
  codigo_unidade_medida         varchar(6) REFERENCES norda_mat.unidade_medida,
  codigo_almoxarifado           bigint REFERENCES norda_mat.almoxarifado,
  dias_validade                 integer,
  peso_bruto                    numeric(12,3),
  peso_liquido                  numeric(12,3),
  quantidade_caixa_pallet       integer,
  rendimento_padrao             numeric(7,3),
  fator_rastreabilidade_desossa numeric(12,4),
  limite_peso_minimo            numeric(12,3),
  limite_peso_maximo            numeric(12,3),
  quantidade_minima_pecas       integer,
  quantidade_maxima_pecas       integer,
  id_ficha_tecnica              bigint,
  forma_movimentacao            varchar(1) CHECK (forma_movimentacao IN ('C','L','U')),
  movimentacao_producao         varchar(1) CHECK (movimentacao_producao IN ('A','M')),
  enderecar_automaticamente     smallint CHECK (enderecar_automaticamente IN (0,1)),
  id_endereco_almoxarifado      bigint REFERENCES norda_mat.endereco_almoxarifado,
  id_camara                     bigint REFERENCES norda_mat.camara,
  formato_padrao_data           varchar(10),
  id_idioma_etiqueta            bigint REFERENCES norda_pcp.idioma,
  id_layout_test_padrao         bigint REFERENCES norda_ven.layout_exp,
  id_layout_test_secundario     bigint REFERENCES norda_ven.layout_exp,
  id_layout_etq_interna         bigint REFERENCES norda_ven.layout_exp,
  id_layout_etq_interna_sec     bigint REFERENCES norda_ven.layout_exp,
  id_layout_etq_pallet          bigint REFERENCES norda_ven.layout_exp,
  embalagem_individual          numeric(12,3),
  quantidade_embalagem          integer,
  embalagem_coletiva            numeric(12,3),
  tara_gancheira                numeric(12,3),
  tara_carretilha               numeric(12,3),
  tara_vara                     numeric(12,3),
  id_embalagem                  bigint REFERENCES norda_ven.embalagem,
  registro_rotulo               varchar(30),
  calcula_validade_sobre        varchar(1) CHECK (calcula_validade_sobre IN ('E','A')),
  permite_producao_encomenda    smallint CHECK (permite_producao_encomenda IN (0,1)),
  pertence_varias_familias      smallint CHECK (pertence_varias_familias IN (0,1)),
  utiliza_pre_pesagem           smallint CHECK (utiliza_pre_pesagem IN (0,1)),
  apuracao_quantidade_expedida  varchar(1),
  ativo                         smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0,1))
);
CREATE INDEX produto_material ON norda_ven.produto (codigo_material);
CREATE INDEX produto_grupo ON norda_ven.produto (id_grupo);
CREATE TABLE norda_ven.produto_pcp (
  sequencial_produto bigint NOT NULL REFERENCES norda_ven.produto,
  id_idioma          bigint NOT NULL REFERENCES norda_pcp.idioma,
  PRIMARY KEY (sequencial_produto, id_idioma)
);
CREATE TABLE norda_ven.produto_registro_rotulo (
  sequencial_produto bigint NOT NULL REFERENCES norda_ven.produto,
  codigo_empresa     integer NOT NULL REFERENCES norda_fis.empresa,
  registro_rotulo    varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_produto, codigo_empresa)
);
-- Product composition: a parent material made of child materials.
CREATE TABLE norda_ven.composicao (
  id_composicao          bigint PRIMARY KEY,
  codigo_material_pai    bigint NOT NULL REFERENCES norda_mat.material,
  codigo_material_filho  bigint NOT NULL REFERENCES norda_mat.material,
  quantidade             numeric(15,5)
);
CREATE TABLE norda_ven.layout_exp_registro (
  id_layout_exp_registro bigint PRIMARY KEY,
  id_layout_exp          bigint NOT NULL REFERENCES norda_ven.layout_exp ON DELETE CASCADE,
  ordem                  integer NOT NULL,
  descricao              varchar(60)
);
CREATE TABLE norda_ven.layout_exp_campo (
  id_layout_exp_campo    bigint PRIMARY KEY,
  id_layout_exp_registro bigint NOT NULL REFERENCES norda_ven.layout_exp_registro ON DELETE CASCADE,
  ordem                  integer NOT NULL,
  tipo                   varchar(1) NOT NULL,
  formato                varchar(60),
  tamanho                integer NOT NULL,
  conteudo               varchar(200),
  nome                   varchar(60)
);

-- Technical sheets (bills of materials) of products and components.
CREATE TABLE norda_pcp.ficha_tecnica (
  id_ficha_tecnica      bigint PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  tipo                  varchar(1) NOT NULL CHECK (tipo IN ('P','C')),
  sequencial_produto    bigint REFERENCES norda_ven.produto,
  codigo_unidade_medida varchar(6) REFERENCES norda_mat.unidade_medida,
  fator                 numeric(15,4),
  id_cor                bigint REFERENCES norda_pcp.cor
);
ALTER TABLE norda_ven.produto ADD FOREIGN KEY (id_ficha_tecnica) REFERENCES norda_pcp.ficha_tecnica;
CREATE TABLE norda_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item       bigint PRIMARY KEY,
  id_ficha_tecnica            bigint NOT NULL REFERENCES norda_pcp.ficha_tecnica ON DELETE CASCADE,
  id_ficha_tecnica_item_pai   bigint REFERENCES norda_pcp.ficha_tecnica_item,
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('C','M','G')),
  sequencia                   integer,
  descricao                   varchar(100),
  codigo_material             bigint REFERENCES norda_mat.material,
  id_ficha_tecnica_componente bigint REFERENCES norda_pcp.ficha_tecnica,
  quantidade                  numeric(18,5),
  codigo_unidade_medida       varchar(6) REFERENCES norda_mat.unidade_medida,
  especie                     varchar(1) CHECK (especie IN ('M','E','I')),
  permite_alteracao           smallint DEFAULT 0 CHECK (permite_alteracao IN (0,1)),
  id_cor                      bigint REFERENCES norda_pcp.cor,
  id_processo                 bigint REFERENCES norda_pcp.processo
);
CREATE INDEX ficha_tecnica_item_ficha ON norda_pcp.ficha_tecnica_item (id_ficha_tecnica);
CREATE TABLE norda_pcp.ficha_tecnica_item_sub (
  id_ficha_tecnica_item bigint NOT NULL REFERENCES norda_pcp.ficha_tecnica_item ON DELETE CASCADE,
  codigo_material       bigint NOT NULL REFERENCES norda_mat.material,
  PRIMARY KEY (id_ficha_tecnica_item, codigo_material)
);
CREATE TABLE norda_pcp.ficha_tecnica_processo (
  id_ficha_tecnica bigint NOT NULL REFERENCES norda_pcp.ficha_tecnica ON DELETE CASCADE,
  id_processo      bigint NOT NULL REFERENCES norda_pcp.processo,
  ordem            integer NOT NULL,
  PRIMARY KEY (id_ficha_tecnica, id_processo)
);
CREATE TABLE norda_pcp.ficha_tecnica_unidade (
  id_ficha_tecnica      bigint NOT NULL REFERENCES norda_pcp.ficha_tecnica ON DELETE CASCADE,
  codigo_unidade_medida varchar(6) NOT NULL REFERENCES norda_mat.unidade_medida,
  fator                 numeric(15,4) NOT NULL,
  PRIMARY KEY (id_ficha_tecnica, codigo_unidade_medida)
);

-- Lot parameters: numbered lots by operation ("PR" production,
-- "RP" reprocessing, "RC" reclassification).
CREATE SEQUENCE norda_pcp.sq_parametro_lote;
CREATE TABLE norda_pcp.parametro_lote (
  id_parametro_lote bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_parametro_lote'),
  codigo_empresa    integer NOT NULL REFERENCES norda_fis.empresa,
  numero_lote       integer NOT NULL,
  descricao         varchar(60) NOT NULL,
  origem            varchar(1) CHECK (origem IN ('P','M','T','E','I','B')),
  operacao          varchar(2) NOT NULL CHECK (operacao IN ('PR','RP','RC')),
  sobra_producao    smallint DEFAULT 0 CHECK (sobra_producao IN (0,1)),
  rendimento        smallint DEFAULT 1 CHECK (rendimento IN (0,1)),
  UNIQUE (codigo_empresa, numero_lote, operacao)
);
CREATE TABLE norda_pcp.parametro_lote_usuario (
  id_parametro_lote bigint NOT NULL REFERENCES norda_pcp.parametro_lote ON DELETE CASCADE,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (id_parametro_lote, usuario)
);
CREATE TABLE norda_pcp.familia_lote (
  id_familia        bigint NOT NULL REFERENCES norda_pcp.familia ON DELETE CASCADE,
  id_parametro_lote bigint NOT NULL REFERENCES norda_pcp.parametro_lote ON DELETE CASCADE,
  PRIMARY KEY (id_familia, id_parametro_lote)
);
CREATE TABLE norda_pcp.parametro_balanca (
  id_parametro_balanca     bigint PRIMARY KEY,
  nome_alias               varchar(60) NOT NULL,
  utiliza_terminal_desossa smallint NOT NULL DEFAULT 0 CHECK (utiliza_terminal_desossa IN (0,1))
);
CREATE TABLE norda_pcp.parametro_usuario_liberacao (
  usuario         varchar(30) NOT NULL,
  tipo_permissao  varchar(1) NOT NULL CHECK (tipo_permissao IN ('L','D','A')),
  PRIMARY KEY (usuario, tipo_permissao)
);
-- Origins of raw material with their costing method.
CREATE TABLE norda_pcp.procedencia (
  id_procedencia  bigint PRIMARY KEY,
  descricao       varchar(60) NOT NULL,
  metodo_custo_mp varchar(3) CHECK (metodo_custo_mp IN ('NF','AB','ANT','MAN','CMP'))
);
CREATE TABLE norda_pcp.mix_corte (
  id_mix_corte   bigint PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  codigo_empresa integer REFERENCES norda_fis.empresa
);

-- Per-company parameters of the production planning.
CREATE TABLE norda_pcp.parametros (
  codigo_empresa                 integer PRIMARY KEY REFERENCES norda_fis.empresa,
  finaliza_ordem_automatico      smallint DEFAULT 0 CHECK (finaliza_ordem_automatico IN (0,1)),
  usa_ordem_producao_generica    smallint DEFAULT 0 CHECK (usa_ordem_producao_generica IN (0,1)),
  filtrar_ordem_venda_linha      smallint DEFAULT 0 CHECK (filtrar_ordem_venda_linha IN (0,1)),
  localiza_materia_prima_desossa smallint DEFAULT 0 CHECK (localiza_materia_prima_desossa IN (0,1)),
  dias_limite_prod_retroativa    integer,
  relaciona_recepcao_com_op      smallint DEFAULT 0 CHECK (relaciona_recepcao_com_op IN (0,1)),
  exige_produto_materia_prima_op smallint DEFAULT 0 CHECK (exige_produto_materia_prima_op IN (0,1)),
  imprime_lote_abate_testeira    smallint DEFAULT 0 CHECK (imprime_lote_abate_testeira IN (0,1)),
  controla_producao_terminal     smallint DEFAULT 0 CHECK (controla_producao_terminal IN (0,1)),
  certificado_recepcao_etiqueta  smallint DEFAULT 0 CHECK (certificado_recepcao_etiqueta IN (0,1)),
  utiliza_producao_encomenda     smallint DEFAULT 0 CHECK (utiliza_producao_encomenda IN (0,1)),
  lote_producao                  integer,
  percentual_variacao_peso       numeric(7,3),
  informar_layout_reprocesso     smallint DEFAULT 0 CHECK (informar_layout_reprocesso IN (0,1)),
  exibir_fator_ficha             smallint DEFAULT 0 CHECK (exibir_fator_ficha IN (0,1)),
  id_layout_exp                  bigint REFERENCES norda_ven.layout_exp,
  codigo_material                bigint REFERENCES norda_mat.material
);

-- Cost closing.
CREATE TABLE norda_cst.base_custo (
  id_base_custo    bigint PRIMARY KEY,
  id_unidade       integer REFERENCES norda_fis.empresa,
  id_unidade_abate integer REFERENCES norda_fis.empresa,
  criterio_data_op varchar(1) CHECK (criterio_data_op IN ('P','E')),
  data_inicial     date,
  data_final       date
);
CREATE TABLE norda_cst.industrial (
  codigo_empresa     integer NOT NULL REFERENCES norda_fis.empresa,
  data               date NOT NULL,
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(30),
  PRIMARY KEY (codigo_empresa, data)
);
CREATE TABLE norda_cst.abate (
  codigo_empresa     integer NOT NULL REFERENCES norda_fis.empresa,
  data               date NOT NULL,
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(30),
  PRIMARY KEY (codigo_empresa, data)
);
