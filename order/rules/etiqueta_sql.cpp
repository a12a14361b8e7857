/*
 * Holds the queries for an export layout: the one a company's parameters point to, its active row
 * with stored query, and its fields.
 */
#include "order/rules/etiqueta_sql.h"

namespace pp::etiqueta_sql {

// The left join keeps the parameter row even when its layout id is null or matches nothing; ativo
// then comes back null.
const char* const Layout =
    "select /*PRG# 7173*/ p.id_layout_exp, l.ativo\n"
    "  from norda_pcp.parametros p\n"
    "  left join norda_ven.layout_exp l on l.id_layout_exp = p.id_layout_exp\n"
    " where p.codigo_empresa = CAST(:codigo_empresa AS integer)";

const char* const Arquivos =
    "select id_layout_exp, descricao, prefixo, extensao, tipo, sql\n"
    "  from norda_ven.layout_exp\n"
    " where id_layout_exp = CAST(:id_layout AS bigint) and ativo = 1";

const char* const Campos =
    "select r.ordem ordem_registro, c.id_layout_exp_campo, c.id_layout_exp_registro, c.ordem, c.tipo, c.formato,\n"
    "       c.tamanho, c.conteudo, c.nome\n"
    "  from norda_ven.layout_exp_campo c\n"
    "  join norda_ven.layout_exp_registro r on r.id_layout_exp_registro = c.id_layout_exp_registro\n"
    " where r.id_layout_exp = CAST(:id_layout_exp AS bigint)\n"
    " order by r.ordem, c.ordem";

}  // namespace pp::etiqueta_sql
