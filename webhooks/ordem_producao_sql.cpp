/*
 * Supplies the SQL statements from which the production order document is read. DadosOrdemProducao
 * comes first: it decides whether the order has a document and returns the process type that
 * MateriaPrima, Produtos and ConsumoConsolidado need as TIPO_PROCESSO, while the others bind only
 * ID_TABELA_PCP. Fragments for raw material, input consumption and requisitions are shared, so the
 * detailed sections and the consolidated one follow the same rules. Each text is built once, on
 * the first call, and handed out by reference. Column names matter to callers, which read and
 * remove some of them by name.
 */
#include "webhooks/ordem_producao_sql.h"

namespace pp::webhooks::ordem_producao_sql {

namespace {

// The four kinds of raw material of the order, one row per material,
// warehouse and process.
const char* const kRamosMateriaPrima =
    // weighings of the production orders (lines other than slaughter, and
    // slaughter reprocessing)
    "select p.codigo_material::bigint codigo, count(*)::integer quantidade, sum(pd.peso)::numeric peso,\n"
    "       coalesce(max(le.codigo_almoxarifado), p.codigo_almoxarifado)::bigint almoxarifado,\n"
    "       'M'::text tipo, lpp.sequencia::numeric id_processo\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.ordem_producao op on op.id_tabela_pcp = t.id_tabela_pcp\n"
    "  join norda_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao and pd.peso > 0\n"
    "  join norda_ven.produto p on p.sequencial_produto = op.sequencial_produto\n"
    "  left join norda_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"
    "        and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
    "  left join norda_pcp.linha_producao_processo lpp on lpp.id_linha_producao = t.id_linha_producao\n"
    "        and lpp.id_processo = op.id_processo\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and (CAST(:TIPO_PROCESSO AS text) <> 'M' or t.operacao = 'R')\n"
    " group by p.codigo_material, p.codigo_almoxarifado, lpp.sequencia\n"
    "union all\n"
    // slaughter: head count of the day's lots per received species whose
    // product's material is a raw material of some family
    "select eg.codigo_material_recebimento::bigint, sum(lac.quantidade)::integer, null::numeric,\n"
    "       ep.codigo_almoxarifado::bigint, 'M'::text, null::numeric\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pec.lote_abate la on la.codigo_empresa = t.codigo_empresa\n"
    "       and la.data_abate = t.data_programacao::date\n"
    "  join norda_pec.lote_abate_curral lac on lac.id_lote_abate = la.id_lote_abate\n"
    "  cross join lateral (select distinct irg.id_especie_gado\n"
    "                        from norda_pec.recebimento_gado rg\n"
    "                        join norda_pec.item_recebimento_gado irg on irg.id_recebimento_gado = "
    "rg.id_recebimento_gado\n"
    "                       where rg.id_ordem_compra_gado = la.id_ordem_compra_gado) rec\n"
    "  join norda_pec.especie_gado eg on eg.id_especie_gado = rec.id_especie_gado\n"
    "  join norda_ven.produto ep on ep.sequencial_produto = eg.sequencial_produto\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and CAST(:TIPO_PROCESSO AS text) = 'M' and t.operacao = 'P' and t.origem = 'M'\n"
    "   and exists (select 1 from norda_pcp.familia_materia_prima fmp where fmp.codigo_material = ep.codigo_material)\n"
    " group by eg.codigo_material_recebimento, ep.codigo_almoxarifado\n"
    "union all\n"
    // quartering: carcasses of the order's records that were not reversed,
    // recorded on the order or on one of its lots
    "select pq.codigo_produto::bigint, count(*)::integer,\n"
    "       sum(coalesce(cp.peso_banda_a, 0) + coalesce(cp.peso_banda_b, 0))::numeric,\n"
    "       cp.codigo_almoxarifado::bigint, 'M'::text, null::numeric\n"
    "  from (select q.id_quarteio from norda_pcp.quarteio q\n"
    "         where q.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and coalesce(q.estornado, 0) = 0\n"
    "        union all\n"
    "        select q.id_quarteio from norda_pcp.lote_entrada le\n"
    "          join norda_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada\n"
    "         where le.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "           and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
    "           and q.id_tabela_pcp is null and coalesce(q.estornado, 0) = 0) q\n"
    "  join norda_pec.carcaca_pesagem cp on cp.id_quarteio = q.id_quarteio\n"
    "  join norda_pec.especie_gado eg on eg.id_especie_gado = cp.id_especie_gado\n"
    "  join norda_ven.produto pq on pq.sequencial_produto = eg.sequencial_produto\n"
    " group by pq.codigo_produto, cp.codigo_almoxarifado\n"
    "union all\n"
    // external processing: items of the invoices that sent the material out
    "select itn.codigo_material::bigint, count(*)::integer, sum(itn.quantidade)::numeric,\n"
    "       (select min(pm.codigo_almoxarifado) from norda_ven.produto pm\n"
    "         where pm.codigo_material = itn.codigo_material)::bigint,\n"
    "       'M'::text, null::numeric\n"
    "  from norda_pcp.tabela_pcp_rem_beneficiamento rb\n"
    "  join norda_nfe.item_nota itn on itn.sequencial_nota_saida = rb.sequencial_nota_saida\n"
    " where rb.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and CAST(:TIPO_PROCESSO AS text) = 'B'\n"
    " group by itn.codigo_material\n";

// The real consumption of an input: nothing when discarded, the sum of its
// traced entries when traced, else what was typed.
const char* const kConsumoInsumo =
    "  cross join lateral (select case when coalesce(ins.descartar, 0) = 1 then 0\n"
    "                                  when coalesce(ins.insumo_rastreado, 0) = 1 then\n"
    "                                    coalesce((select sum(er.quantidade) from norda_pcp.entrada_insumos_rastreados "
    "er\n"
    "                                               where er.id_item_tabela_pcp_insumo = "
    "ins.id_item_tabela_pcp_insumo), 0)\n"
    "                                  else coalesce(ins.consumo_real, 0) end consumo) x\n";

// Starts at "from" and ends inside the "where", so a user puts a select list before it and may
// append further conditions, a "group by" or a closing parenthesis. The select lists refer to the
// aliases r and ir, which therefore must not change. Both InsumosGerais and ConsumoConsolidado use
// it; a changed filter here alters the two sections together.
const char* const kRequisicoes =
    "  from norda_mat.requisicao r\n"
    "  join norda_mat.item_requisicao ir on ir.id_requisicao = r.id_requisicao\n"
    " where r.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and r.tipo = 'M'\n";

}  // namespace

// Gives one header row, or none when the order is missing, has operacao 'C', or belongs to a line
// of type 'E'. An order without a production line is dropped by the inner join, and a null
// operacao or tipo_processo is dropped too, because a comparison with null is not true. Dados
// turns an empty result into its "not found" error, so a condition added here also decides which
// orders can be sent.
const QString& DadosOrdemProducao() {
    // origem is the translated line type: 'M' becomes 'A', 'T' becomes 'Q', and for example 'B'
    // stays 'B'. tipo_processo is returned untranslated beside it because the other statements
    // compare with the raw letters; binding origem instead would send 'A' for a slaughter order
    // and miss the branches that test for 'M'.
    static const QString sql = QStringLiteral(
        "select t.codigo_empresa::integer codigo_empresa, lp.id_linha_producao::bigint id_linha_producao,\n"
        "       t.id_tabela_pcp::bigint numero_op, t.data_programacao, t.data_encerramento data_producao,\n"
        "       (case lp.tipo_processo when 'M' then 'A' when 'T' then 'Q' else lp.tipo_processo end)::text origem,\n"
        "       t.operacao::text operacao, lp.tipo_processo::text tipo_processo\n"
        "  from norda_pcp.tabela_pcp t\n"
        "  join norda_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao\n"
        " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
        "   and t.operacao                      <> 'C'\n"
        "   and lp.tipo_processo                <> 'E'");
    return sql;
}

// Lists the raw material from four branches that may each add rows. Weighings count for lines
// other than 'M', or for 'M' when operacao is 'R'; the slaughter head count needs 'M' with
// operacao 'P' and origem 'M'; invoice items need 'B'. Quartering has no process type test and
// depends only on its records. Two weighings of 10 and 12.5 for the same material, warehouse and
// process give quantidade 2 and peso 22.5, while the slaughter branch has a head count and a null
// weight.
const QString& MateriaPrima() {
    // The union sits in a derived table so that one sort covers all branches. Rows are not merged
    // across branches, so a material found by two of them appears twice here; ConsumoConsolidado
    // is the statement that adds them up. The column names come from the first branch, so the
    // others must keep the same order and compatible types.
    static const QString sql = QStringLiteral(
                                   "select codigo, quantidade, peso, almoxarifado, tipo, id_processo\n"
                                   "  from (\n") +
                               QString::fromUtf8(kRamosMateriaPrima) +
                               QStringLiteral(") mp\n order by codigo, almoxarifado, id_processo");
    return sql;
}

// Lists material withdrawn through the order's requisitions of tipo 'M', summed per material and
// warehouse: withdrawals of 4 and 6 from one warehouse give a single row of 10. Nothing here ties
// a row to a product, which is why these inputs form a section of their own.
const QString& InsumosGerais() {
    // Unlike InsumosProdutos there is no "having", so a material whose withdrawals sum to zero is
    // still listed.
    static const QString sql =
        QStringLiteral(
            "select ir.codigo_material::bigint codigo, sum(ir.quantidade_retirada)::numeric quantidade,\n"
            "       ir.codigo_almoxarifado::bigint almoxarifado, 'I'::text tipo, ''::text id_processo\n") +
        QString::fromUtf8(kRequisicoes) +
        QStringLiteral(
            " group by ir.codigo_material, ir.codigo_almoxarifado\n"
            " order by ir.codigo_material, ir.codigo_almoxarifado");
    return sql;
}

// Returns what the order produced, through three branches chosen by process type. 'B' orders take
// the quantities on their items; other orders take their valid production lots, grouped by product
// and warehouse; 'D' orders add rows calculated from yields. The branches are joined with "union
// all", so a product can occur in several rows. sequencial_produto is selected only so that Dados
// can attach the inputs from InsumosProdutos; it is removed before the document is sent.
const QString& Produtos() {
    // With E = 1000, one 'R' product at 30 percent gets 1000 * 30 / 100 = 300. If P = 500 and two
    // 'D' products exist, each gets (1000 - 500 - 300) / 2 = 100. A share that is null, zero or
    // negative drops the row. The divisor counts the same 'D' rows it is applied to, so it is at
    // least 1 there. For other process types "ordem" is empty and so is "rendimento", while
    // entrada and produzido still give one row of zero each, being aggregates without grouping.
    static const QString sql = QStringLiteral(
        "with ordem as (\n"
        "  select t.id_tabela_pcp, t.id_familia from norda_pcp.tabela_pcp t\n"
        "   where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and CAST(:TIPO_PROCESSO AS text) = 'D'),\n"
        // the order's boning weighings
        "pesagens as (\n"
        "  select pd.peso, pd.sequencial_produto, pd.id_lote_entrada, pw.codigo_material\n"
        "    from ordem o\n"
        "    join norda_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp\n"
        "    join norda_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"
        "    join norda_ven.produto pw on pw.sequencial_produto = pd.sequencial_produto),\n"
        // E: what entered, weighings of the family's materials (a material of
        // several groups counts once)
        "entrada as (\n"
        "  select coalesce(sum(w.peso), 0) e from pesagens w\n"
        "   where w.codigo_material in (select gm.codigo_material from ordem o\n"
        "                                 join norda_pcp.grupo g on g.id_familia = o.id_familia\n"
        "                                 join norda_pcp.grupo_materia_prima gm on gm.id_grupo = g.id_grupo)),\n"
        // how many products were weighed of each group's materials, counted
        // once for all groups instead of once per product row
        "pesados as (\n"
        "  select gm.id_grupo, count(distinct w.sequencial_produto) n from pesagens w\n"
        "    join norda_pcp.grupo_materia_prima gm on gm.codigo_material = w.codigo_material\n"
        "   group by gm.id_grupo),\n"
        // P: what the order produced of products measured by production
        // ('P' or no yield method): production lots and its own leftovers,
        // less the earlier leftovers weighed into it, plus items moved by hand
        "produzido as (\n"
        "  select coalesce(sum(x.peso), 0) p from (\n"
        "    select le.peso from ordem o\n"
        "      join norda_pcp.lote_entrada le on le.id_tabela_pcp = o.id_tabela_pcp\n"
        "           and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
        "      join norda_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote\n"
        "      join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
        "      left join norda_pcp.grupo g on g.id_grupo = p.id_grupo\n"
        "     where coalesce(g.apuracao_rendimento, 'P') = 'P'\n"
        "       and (pl.origem = 'P' and pl.rendimento = 1 and coalesce(pl.sobra_producao, 0) = 0\n"
        "            and coalesce(le.sobra, 0) = 0\n"
        "            or coalesce(pl.sobra_producao, 0) = 1 or coalesce(le.sobra, 0) = 1)\n"
        "    union all\n"
        "    select -le.peso from norda_pcp.lote_entrada le\n"
        "      left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote\n"
        "      join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
        "      left join norda_pcp.grupo g on g.id_grupo = p.id_grupo\n"
        "     where le.id_lote_entrada in (select w.id_lote_entrada from pesagens w)\n"
        "       and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
        "       and (coalesce(pl.sobra_producao, 0) = 1 or coalesce(le.sobra, 0) = 1)\n"
        "       and coalesce(g.apuracao_rendimento, 'P') = 'P'\n"
        "    union all\n"
        "    select i.quantidade_produzida from ordem o\n"
        "      join norda_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp\n"
        "      join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
        "      left join norda_pcp.grupo g on g.id_grupo = p.id_grupo\n"
        "     where p.movimentacao_producao = 'M' and coalesce(g.apuracao_rendimento, 'P') = 'P') x),\n"
        // products of the family's standard ('R') and complementary ('D') groups
        "rendimento as (\n"
        "  select p.sequencial_produto, p.codigo_produto, p.codigo_almoxarifado, g.apuracao_rendimento metodo,\n"
        "         case when g.apuracao_rendimento = 'R' then round(e.e * g.rendimento_padrao / 100, 4) end padrao,\n"
        "         coalesce(pz.n, 0) pesados\n"
        "    from ordem o\n"
        "    join norda_pcp.grupo g on g.id_familia = o.id_familia and g.apuracao_rendimento in ('R', 'D')\n"
        "    join norda_ven.produto p on p.id_grupo = g.id_grupo\n"
        "    left join pesados pz on pz.id_grupo = g.id_grupo\n"
        "   cross join entrada e)\n"
        "select produto, quantidade, peso, almoxarifado, id_processo, sequencial_produto\n"
        "  from (\n"
        // produced lots
        "select p.codigo_produto::bigint produto, count(*)::integer quantidade, sum(le.peso)::numeric peso,\n"
        "       le.codigo_almoxarifado::bigint almoxarifado,\n"
        "       (select max(lpp.sequencia) from norda_pcp.item_tabela_pcp i\n"
        "          join norda_pcp.linha_producao_processo lpp on lpp.id_linha_producao = t.id_linha_producao\n"
        "               and lpp.id_processo = i.id_processo\n"
        "         where i.id_tabela_pcp = t.id_tabela_pcp\n"
        "           and i.sequencial_produto = le.sequencial_produto)::numeric id_processo,\n"
        "       le.sequencial_produto::bigint sequencial_produto\n"
        "  from norda_pcp.tabela_pcp t\n"
        "  join norda_pcp.lote_entrada le on le.id_tabela_pcp = t.id_tabela_pcp\n"
        "       and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
        "  join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
        " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and CAST(:TIPO_PROCESSO AS text) <> 'B'\n"
        " group by t.id_tabela_pcp, t.id_linha_producao, le.sequencial_produto, p.codigo_produto,\n"
        "          le.codigo_almoxarifado\n"
        "union all\n"
        // external processing: the items and what they produced
        "select p.codigo_produto::bigint, count(*)::integer, sum(i.quantidade_produzida)::numeric,\n"
        "       p.codigo_almoxarifado::bigint, null::numeric, i.sequencial_produto::bigint\n"
        "  from norda_pcp.item_tabela_pcp i\n"
        "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
        " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and CAST(:TIPO_PROCESSO AS text) = 'B'\n"
        " group by i.sequencial_produto, p.codigo_produto, p.codigo_almoxarifado\n"
        "union all\n"
        // boning by yield: a standard product gets its share of E, the
        // complementary ones split what is left after production and the
        // standard products (each standard weight taken once)
        "select r.codigo_produto::bigint, greatest(r.pesados, 1)::integer,\n"
        "       (case when r.metodo = 'R' then r.padrao\n"
        "             else (e.e - pr.p - (select coalesce(sum(r2.padrao), 0) from rendimento r2 where r2.metodo = "
        "'R'))\n"
        "                  / (select count(*) from rendimento r3 where r3.metodo = 'D') end)::numeric,\n"
        "       r.codigo_almoxarifado::bigint, null::numeric, r.sequencial_produto::bigint\n"
        "  from rendimento r cross join entrada e cross join produzido pr\n"
        " where (case when r.metodo = 'R' then r.padrao\n"
        "             else (e.e - pr.p - (select coalesce(sum(r2.padrao), 0) from rendimento r2 where r2.metodo = "
        "'R'))\n"
        "                  / (select count(*) from rendimento r3 where r3.metodo = 'D') end) > 0\n"
        ") produtos\n"
        " where coalesce(quantidade, 0) + coalesce(peso, 0) > 0\n"
        " order by almoxarifado, produto, id_processo");
    return sql;
}

// Lists consumed inputs tied to a product, for all products of the order at once, so Dados can
// share them out by sequencial_produto instead of running a query per product. Lines without a
// product are left out here but still count in ConsumoConsolidado. Raw material lines, especie
// 'M', are excluded, while a null especie is kept because it is compared as a blank.
const QString& InsumosProdutos() {
    // Consumption is worked out per line before the sum. A line with a typed consumption of 3 and
    // a traced line with entries of 2 and 4 give 3 + 6 = 9 for the same product, material,
    // warehouse and especie. A traced line without entries counts as 0 even when a consumption was
    // typed, and groups that end at zero are removed.
    static const QString sql =
        QStringLiteral(
            "select ins.sequencial_produto::bigint sequencial_produto, ins.codigo_material::bigint codigo,\n"
            "       sum(x.consumo)::numeric quantidade, ins.codigo_almoxarifado::bigint almoxarifado,\n"
            "       ins.especie::text tipo\n"
            "  from norda_pcp.item_tabela_pcp_insumo ins\n") +
        QString::fromUtf8(kConsumoInsumo) +
        QStringLiteral(
            " where ins.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
            "   and ins.sequencial_produto is not null\n"
            "   and coalesce(ins.especie, ' ') <> 'M' and coalesce(ins.descartar, 0) = 0\n"
            " group by ins.sequencial_produto, ins.codigo_material, ins.codigo_almoxarifado, ins.especie\n"
            "having sum(x.consumo) > 0\n"
            " order by ins.sequencial_produto, ins.codigo_material, ins.codigo_almoxarifado, ins.especie");
    return sql;
}

// Adds up everything the order consumed: the raw material branches, the input lines with or
// without a product, and the requisitions. Totals are kept per material, warehouse, process and
// tipo, so the same material as 'M' and as 'I' stays in two rows. An input line of especie 'I'
// consuming 5 and a withdrawal of 3 of the same material and warehouse become one row of 8, since
// both have a null id_processo and grouping treats nulls as equal.
const QString& ConsumoConsolidado() {
    // The raw material quantities are cast to numeric to line up with the fractional quantities of
    // the inputs. Inputs carry a null weight, which sum() skips, so a group made only of inputs
    // keeps a null peso instead of zero. Discarded input lines need no filter of their own: their
    // consumption is 0 and "x.consumo > 0" removes them. The descending sort on tipo puts 'M' rows
    // before 'I' rows.
    static const QString sql =
        QStringLiteral(
            "select codigo, sum(quantidade)::numeric quantidade, sum(peso)::numeric peso, almoxarifado, tipo,\n"
            "       id_processo\n"
            "  from (\n"
            "select codigo, quantidade::numeric quantidade, peso, almoxarifado, tipo, id_processo\n"
            "  from (\n") +
        QString::fromUtf8(kRamosMateriaPrima) +
        QStringLiteral(
            ") mp\n"
            "union all\n"
            "select ins.codigo_material::bigint, x.consumo::numeric, null::numeric,\n"
            "       ins.codigo_almoxarifado::bigint, ins.especie::text, null::numeric\n"
            "  from norda_pcp.item_tabela_pcp_insumo ins\n") +
        QString::fromUtf8(kConsumoInsumo) +
        QStringLiteral(
            " where ins.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
            "   and coalesce(ins.especie, ' ') <> 'M' and x.consumo > 0\n"
            "union all\n"
            "select ir.codigo_material::bigint, ir.quantidade_retirada::numeric, null::numeric,\n"
            "       ir.codigo_almoxarifado::bigint, 'I'::text, null::numeric\n") +
        QString::fromUtf8(kRequisicoes) +
        QStringLiteral(
            ") consumo\n"
            " group by codigo, almoxarifado, id_processo, tipo\n"
            " order by tipo desc, codigo, almoxarifado, id_processo");
    return sql;
}

}  // namespace pp::webhooks::ordem_producao_sql
