-- Sales orders and customer orders, product receptions, slaughter lots,
-- fiscal notes and payments: what production orders serve and consume.

CREATE TABLE norda_pec.especie_gado (
  id_especie_gado              bigint PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  sequencial_produto           bigint REFERENCES norda_ven.produto,
  codigo_material_recebimento  bigint REFERENCES norda_mat.material
);
CREATE TABLE norda_pec.ordem_compra_gado (
  id_ordem_compra_gado  bigint PRIMARY KEY,
  codigo_empresa        integer NOT NULL REFERENCES norda_fis.empresa,
  id_pecuarista         bigint REFERENCES norda_pec.pecuarista,
  id_propriedade_rural  bigint REFERENCES norda_pec.propriedade_rural,
  id_linha_producao     bigint REFERENCES norda_pcp.linha_producao,
  id_destino_abate      bigint REFERENCES norda_pec.destino_abate,
  data_abate            date
);
CREATE TABLE norda_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado bigint PRIMARY KEY,
  id_ordem_compra_gado      bigint NOT NULL REFERENCES norda_pec.ordem_compra_gado ON DELETE CASCADE,
  id_especie_gado           bigint NOT NULL REFERENCES norda_pec.especie_gado,
  quantidade                integer NOT NULL
);
CREATE SEQUENCE norda_pec.sq_lote_abate;
CREATE TABLE norda_pec.lote_abate (
  id_lote_abate        bigint PRIMARY KEY DEFAULT nextval('norda_pec.sq_lote_abate'),
  codigo_empresa       integer NOT NULL REFERENCES norda_fis.empresa,
  numero_lote          integer NOT NULL,
  data_abate           date NOT NULL,
  sequencia            integer,
  id_ordem_compra_gado bigint REFERENCES norda_pec.ordem_compra_gado,
  id_destino_abate     bigint REFERENCES norda_pec.destino_abate,
  quantidade_cabecas   integer,
  rastreado            smallint DEFAULT 0 CHECK (rastreado IN (0,1))
);
CREATE INDEX lote_abate_data ON norda_pec.lote_abate (data_abate, numero_lote);
CREATE TABLE norda_pec.lote_abate_curral (
  id_lote_abate_curral bigint PRIMARY KEY,
  id_lote_abate        bigint NOT NULL REFERENCES norda_pec.lote_abate ON DELETE CASCADE,
  curral               varchar(10) NOT NULL,
  quantidade           integer,
  observacao           varchar(200)
);
CREATE TABLE norda_pec.recebimento_gado (
  id_recebimento_gado     bigint PRIMARY KEY,
  id_ordem_compra_gado    bigint NOT NULL REFERENCES norda_pec.ordem_compra_gado,
  data                    timestamp(0),
  sequencial_nota_entrada bigint
);
CREATE TABLE norda_pec.item_recebimento_gado (
  id_item_recebimento_gado bigint PRIMARY KEY,
  id_recebimento_gado      bigint NOT NULL REFERENCES norda_pec.recebimento_gado ON DELETE CASCADE,
  id_especie_gado          bigint NOT NULL REFERENCES norda_pec.especie_gado,
  quantidade               integer NOT NULL
);
CREATE TABLE norda_pec.carcaca_pesagem (
  id_carcaca_pesagem bigint PRIMARY KEY,
  id_lote_abate      bigint REFERENCES norda_pec.lote_abate,
  id_especie_gado    bigint REFERENCES norda_pec.especie_gado,
  sequencia          integer,
  peso_banda_a       numeric(12,3),
  peso_banda_b       numeric(12,3),
  codigo_almoxarifado bigint REFERENCES norda_mat.almoxarifado,
  data               timestamp(0)
);

-- ------------------------------------------------------------ sales orders
CREATE TABLE norda_ven.forma_pagamento_exportacao (
  id_forma_pagamento_exportacao bigint PRIMARY KEY,
  descricao                     varchar(60) NOT NULL,
  percentual_adiantamento       numeric(7,3)
);
CREATE TABLE norda_ven.parametro_exportacao (
  codigo_empresa                 integer PRIMARY KEY REFERENCES norda_fis.empresa,
  distribui_producao_encomendada smallint DEFAULT 0 CHECK (distribui_producao_encomendada IN (0,1))
);
CREATE TABLE norda_ven.ordem_venda (
  id_ordem_venda                bigint PRIMARY KEY,
  codigo_empresa                integer NOT NULL REFERENCES norda_fis.empresa,
  descricao                     varchar(100) NOT NULL,
  codigo_cliente                bigint REFERENCES norda_fin.cliente,
  data_emissao                  date,
  id_destino_abate              bigint REFERENCES norda_pec.destino_abate,
  codigo_pais                   integer REFERENCES norda_fis.pais,
  referencia_cliente            varchar(30),
  referencia_planta             varchar(30),
  pre_pagamento                 varchar(1) CHECK (pre_pagamento IN ('P','F')),
  id_forma_pagamento_exportacao bigint REFERENCES norda_ven.forma_pagamento_exportacao,
  situacao_conclusao_expedicao  smallint DEFAULT 0 CHECK (situacao_conclusao_expedicao IN (0,1))
);
CREATE TABLE norda_ven.ordem_venda_item (
  id_ordem_venda_item bigint PRIMARY KEY,
  id_ordem_venda      bigint NOT NULL REFERENCES norda_ven.ordem_venda ON DELETE CASCADE,
  sequencial_produto  bigint NOT NULL REFERENCES norda_ven.produto,
  quantidade          numeric(15,3) NOT NULL,
  valor_unitario      numeric(15,4),
  tipo_unidade        varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo_unidade IN ('U','P')),
  layout_testeira     bigint REFERENCES norda_ven.layout_exp,
  layout_interna      bigint REFERENCES norda_ven.layout_exp,
  id_ficha_tecnica    bigint REFERENCES norda_pcp.ficha_tecnica
);
CREATE INDEX ordem_venda_item_ov ON norda_ven.ordem_venda_item (id_ordem_venda, sequencial_produto);
CREATE TABLE norda_ven.ordem_venda_contra_marca (
  id_ordem_venda_contra_marca bigint PRIMARY KEY,
  id_ordem_venda              bigint NOT NULL REFERENCES norda_ven.ordem_venda ON DELETE CASCADE,
  contra_marca                varchar(60) NOT NULL
);
CREATE TABLE norda_ven.ordem_venda_contra_marca_item (
  id_ov_contra_marca_item     bigint PRIMARY KEY,
  id_ordem_venda_contra_marca bigint NOT NULL REFERENCES norda_ven.ordem_venda_contra_marca ON DELETE CASCADE,
  id_ordem_venda_item         bigint NOT NULL REFERENCES norda_ven.ordem_venda_item,
  quantidade                  numeric(15,3) NOT NULL
);
CREATE TABLE norda_ven.item_distribuicao_producao (
  id_item_distribuicao_producao bigint PRIMARY KEY,
  id_ordem_venda     bigint NOT NULL REFERENCES norda_ven.ordem_venda,
  codigo_empresa     integer NOT NULL REFERENCES norda_fis.empresa,
  sequencial_produto bigint NOT NULL REFERENCES norda_ven.produto,
  quantidade         numeric(15,3) NOT NULL
);
CREATE TABLE norda_ven.invoice (
  id_invoice     bigint PRIMARY KEY,
  id_ordem_venda bigint NOT NULL REFERENCES norda_ven.ordem_venda,
  numero         varchar(30)
);
CREATE TABLE norda_fin.ordem_pagamento_item (
  id_ordem_pagamento_item bigint PRIMARY KEY,
  id_ordem_pagamento      bigint NOT NULL,
  id_ordem_venda          bigint REFERENCES norda_ven.ordem_venda,
  id_invoice              bigint REFERENCES norda_ven.invoice,
  tipo                    varchar(1) NOT NULL,
  valor_vinculado         numeric(15,2)
);

-- --------------------------------------------------------- customer orders
CREATE TABLE norda_ven.categoria_pedido (
  sequencial_categoria_pedido bigint PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  beneficiamento_externo      smallint DEFAULT 0 CHECK (beneficiamento_externo IN (0,1)),
  id_modelo_documento_efd     bigint REFERENCES norda_fis.modelo_documento_efd
);
CREATE TABLE norda_ven.pedido (
  sequencial_pedido           bigint PRIMARY KEY,
  codigo_empresa              integer NOT NULL REFERENCES norda_fis.empresa,
  codigo_cliente              bigint REFERENCES norda_fin.cliente,
  sequencial_categoria_pedido bigint REFERENCES norda_ven.categoria_pedido,
  situacao                    varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A','C','F')),
  situacao_producao           varchar(2) CHECK (situacao_producao IN ('PL','PR','FI')),
  data_emissao                date,
  data_entrega                date
);
CREATE TABLE norda_ven.item_pedido (
  sequencial_item_pedido bigint PRIMARY KEY,
  sequencial_pedido      bigint NOT NULL REFERENCES norda_ven.pedido ON DELETE CASCADE,
  sequencial_produto     bigint NOT NULL REFERENCES norda_ven.produto,
  quantidade             numeric(15,3) NOT NULL,
  tipo_unidade           varchar(1) DEFAULT 'P' CHECK (tipo_unidade IN ('U','P')),
  produto_encomenda      smallint DEFAULT 0 CHECK (produto_encomenda IN (0,1))
);
CREATE TABLE norda_ven.item_pedido_lote (
  id_item_pedido_lote    bigint PRIMARY KEY,
  sequencial_item_pedido bigint NOT NULL REFERENCES norda_ven.item_pedido ON DELETE CASCADE,
  id_lote_entrada        bigint
);

-- ------------------------------------------------------- fiscal documents
CREATE TABLE norda_nfe.nota_fiscal (
  id_nota_fiscal          bigint PRIMARY KEY,
  codigo_empresa          integer REFERENCES norda_fis.empresa,
  id_modelo_documento_efd bigint REFERENCES norda_fis.modelo_documento_efd,
  forma_emissao           varchar(2),
  chave_acesso            varchar(44)
);
CREATE TABLE norda_mat.categoria_nota_entrada (
  sequencial_categoria_entrada bigint PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  id_modelo_documento_efd      bigint REFERENCES norda_fis.modelo_documento_efd
);
CREATE TABLE norda_mat.nota_entrada (
  sequencial_nota_entrada      bigint PRIMARY KEY,
  codigo_empresa               integer NOT NULL REFERENCES norda_fis.empresa,
  nota_entrada                 bigint NOT NULL,
  especie                      varchar(5),
  serie                        varchar(3),
  situacao                     varchar(1) NOT NULL DEFAULT 'A',
  sequencial_categoria_entrada bigint REFERENCES norda_mat.categoria_nota_entrada,
  codigo_fornecedor            bigint REFERENCES norda_mat.fornecedor,
  id_nota_fiscal               bigint REFERENCES norda_nfe.nota_fiscal,
  id_modelo_documento_efd      bigint REFERENCES norda_fis.modelo_documento_efd,
  data_emissao                 date,
  data_entrada                 date
);
CREATE TABLE norda_mat.item_entrada (
  id_item_entrada         bigint PRIMARY KEY,
  sequencial_nota_entrada bigint NOT NULL REFERENCES norda_mat.nota_entrada ON DELETE CASCADE,
  codigo_material         bigint NOT NULL REFERENCES norda_mat.material,
  quantidade              numeric(15,3) NOT NULL,
  valor_unitario          numeric(15,4)
);
ALTER TABLE norda_pec.recebimento_gado
  ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES norda_mat.nota_entrada;
CREATE TABLE norda_mat.nota_saida (
  sequencial_nota_saida       bigint PRIMARY KEY,
  codigo_empresa              integer NOT NULL REFERENCES norda_fis.empresa,
  nota_saida                  bigint NOT NULL,
  especie                     varchar(5),
  serie                       varchar(3),
  situacao                    varchar(1) NOT NULL DEFAULT 'G',
  sequencial_pedido           bigint REFERENCES norda_ven.pedido,
  sequencial_categoria_pedido bigint REFERENCES norda_ven.categoria_pedido,
  codigo_cliente              bigint REFERENCES norda_fin.cliente,
  id_nota_fiscal              bigint REFERENCES norda_nfe.nota_fiscal,
  data_emissao                date,
  data_saida                  date
);
CREATE TABLE norda_nfe.item_nota (
  id_item_nota                  bigint PRIMARY KEY,
  sequencial_nota_saida         bigint REFERENCES norda_mat.nota_saida,
  sequencial_nota_entrada       bigint REFERENCES norda_mat.nota_entrada,
  codigo_material               bigint REFERENCES norda_mat.material,
  quantidade                    numeric(15,3),
  unidade_medida                varchar(6),
  cfop                          varchar(5),
  tipo_retorno_producao_externa varchar(2)
                                CHECK (tipo_retorno_producao_externa IN ('MP','SV','IS','EB'))
);

-- -------------------------------------------------------- product receptions
CREATE SEQUENCE norda_ven.sq_recepcao_produto;
CREATE TABLE norda_ven.recepcao_produto (
  id_recepcao_produto           bigint PRIMARY KEY DEFAULT nextval('norda_ven.sq_recepcao_produto'),
  codigo_empresa                integer NOT NULL REFERENCES norda_fis.empresa,
  id_entidade                   bigint NOT NULL REFERENCES norda_ven.entidade,
  id_pecuarista                 bigint REFERENCES norda_pec.pecuarista,
  data_recepcao                 timestamp(0) NOT NULL,
  sequencial_nota_entrada       bigint REFERENCES norda_mat.nota_entrada,
  tipo_certificado              varchar(20),
  certificado_sanitario         varchar(30),
  tipo_rastreabilidade          varchar(1) CHECK (tipo_rastreabilidade IN ('P','A')),
  utiliza_rastreabilidade_abate smallint DEFAULT 0 CHECK (utiliza_rastreabilidade_abate IN (0,1))
);
CREATE TABLE norda_ven.item_recepcao_produto (
  id_item_recepcao_produto bigint PRIMARY KEY,
  id_recepcao_produto      bigint NOT NULL REFERENCES norda_ven.recepcao_produto ON DELETE CASCADE,
  sequencial_produto       bigint NOT NULL REFERENCES norda_ven.produto,
  quantidade               numeric(15,3),
  peso                     numeric(15,3)
);
-- Traced items received: one traced lot of a received product.
CREATE TABLE norda_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado bigint PRIMARY KEY,
  id_recepcao_produto        bigint NOT NULL REFERENCES norda_ven.recepcao_produto ON DELETE CASCADE,
  sequencial_produto         bigint NOT NULL REFERENCES norda_ven.produto,
  sif                        varchar(10),
  tipo_documento             varchar(20),
  documento                  varchar(30),
  data_producao              date,
  data_validade              date,
  lote                       varchar(30),
  ignorar_recepcao           smallint DEFAULT 0 CHECK (ignorar_recepcao IN (0,1))
);
-- Stock balance of products per company and day.
CREATE TABLE norda_ven.conta_corrente_produto (
  id_conta_corrente_produto bigint PRIMARY KEY,
  codigo_empresa            integer NOT NULL REFERENCES norda_fis.empresa,
  sequencial_produto        bigint NOT NULL REFERENCES norda_ven.produto,
  data                      date NOT NULL,
  quantidade                numeric(15,3),
  peso                      numeric(15,3)
);
