/*
 * Holds the PostgreSQL statements that the release service runs with named parameters. The reads
 * turn null flags into 0 and the checks return counts or rows, leaving the decision to the
 * service. The writes are meant for one transaction, after ContextoBloqueado has locked the order
 * row. The two customer order updates carry their own conditions on the current situation, so
 * running them twice changes nothing more.
 */
#include "order/rules/liberacao_ordem_sql.h"

namespace pp::liberacao_ordem_sql {

// A macro, because only string literals can be joined at compile time and the locked variant adds
// a line to the same text. The left joins keep the order's row when it has no line or no
// parameters; the flags then read 0. The line's company comes first: if it is null and the order
// has company 3, the parameters of company 3 apply.
#define PP_CONTEXTO                                                                                           \
    "select /*PRG# 7173*/ coalesce(t.liberado, 0) liberado, t.situacao, t.data_fechamento,\n"                 \
    "       t.data_liberado, t.usuario_liberado,\n"                                                           \
    "       coalesce(l.obriga_ordem_recebimento_op, 0) obriga_ordem_recebimento_op,\n"                        \
    "       coalesce(p.utiliza_producao_encomenda, 0) utiliza_producao_encomenda\n"                           \
    "  from norda_pcp.tabela_pcp t\n"                                                                         \
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"                   \
    "  left join norda_pcp.parametros p on p.codigo_empresa = coalesce(l.codigo_empresa, t.codigo_empresa)\n" \
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)"

const char* const Contexto = PP_CONTEXTO;
// "of t" is required: PostgreSQL refuses to lock the nullable side of an outer join. It also
// leaves the line and parameter rows unlocked.
const char* const ContextoBloqueado = PP_CONTEXTO "\n   for update of t";

#undef PP_CONTEXTO

const char* const PermissaoUsuario =
    "select /*PRG# 7173*/ 1 from norda_pcp.parametro_usuario_liberacao\n"
    " where usuario = :USUARIO and tipo_permissao in (:TIPO_PERMISSAO, 'A')\n"
    " limit 1";

// An order without raw-material rows gives 0, the same as one whose rows name no reception.
const char* const PossuiOrdemRecebimento =
    "select /*PRG# 7173*/ count(*) from norda_pcp.ordem_producao\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and id_recepcao_produto is not null";

// The inner joins drop items without a sales order or destination. Only the item's own sales order
// is looked at, not the header's.
const char* const ExigeDataAbate =
    "select /*PRG# 7173*/ count(*) from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda\n"
    "  join norda_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and coalesce(d.data_abate, 0) = 1";

const char* const ValidaDataAbateMaterial =
    "select /*PRG# 7173*/ count(*) from norda_pcp.ordem_producao\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and data_abate is null";

// nullif makes a stored 0 count as missing, which coalesce alone would accept. Item 0 with header
// 512 gives 512; item 0 with header null gives 0, the value the service refuses.
const char* const ValidaOvOp =
    "select /*PRG# 7173*/ p.codigo_produto,\n"
    "       coalesce(nullif(i.id_ordem_venda, 0), nullif(t.id_ordem_venda, 0), 0) id_ordem_venda,\n"
    "       l.descricao, l.produto_exportacao\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and l.produto_exportacao = 1\n"
    " order by i.id_item_tabela_pcp";

// localtimestamp stays at the transaction's start, so this date equals the one in the history row
// written in the same transaction. The (0) rounds it to whole seconds.
const char* const Libera =
    "update norda_pcp.tabela_pcp\n"
    "   set liberado = 1, data_liberado = localtimestamp(0), usuario_liberado = session_user\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " returning data_liberado, usuario_liberado";

const char* const DesfazLiberacao =
    "update norda_pcp.tabela_pcp\n"
    "   set liberado = 0, data_liberado = null, usuario_liberado = null\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " returning data_liberado, usuario_liberado";

// The sequence's name arrives as text, and the cast to regclass turns it into the sequence that
// nextval needs.
const char* const InsereHistorico =
    "insert into norda_pcp.tabela_pcp_liberacao\n"
    "  (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)\n"
    "values (nextval(CAST(:SEQUENCIA AS regclass)), CAST(:ID_TABELA_PCP AS bigint), localtimestamp(0), session_user,\n"
    "        :ESTACAO_TRABALHO, CAST(:LIBERADO AS smallint))";

// The argument is passed by name, so p_id_tabela_pcp must match the function's own parameter name.
const char* const AtualizaCertificadoRecepcao =
    "select pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp => :P_ID_TABELA_PCP)";

// The test for > 0 drops items whose customer order is null or 0. A customer order served by
// several items is still updated once.
const char* const PedidosEmProducao =
    "update norda_ven.pedido p set situacao_producao = 'PR'\n"
    " where p.sequencial_pedido in (select i.sequencial_pedido from norda_pcp.item_tabela_pcp i\n"
    "                                where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "                                  and i.sequencial_pedido > 0)\n"
    "   and p.situacao_producao not in ('PR', 'FI')";

// The entry lots are searched by customer order, not by production order: a lot produced for it
// under another production order also keeps it from going back to 'PL'.
const char* const PedidosPlanejados =
    "update norda_ven.pedido p set situacao_producao = 'PL'\n"
    " where p.sequencial_pedido in (select i.sequencial_pedido from norda_pcp.item_tabela_pcp i\n"
    "                                where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "                                  and i.sequencial_pedido > 0)\n"
    "   and not exists (select 1 from norda_pcp.lote_entrada le where le.sequencial_pedido = p.sequencial_pedido)\n"
    "   and p.situacao_producao not in ('PL', 'FI')";

}  // namespace pp::liberacao_ordem_sql
