#pragma once
// Planned against actual yield: the line's tolerance and the process types
// whose orders have a yield.

namespace pp::data::rendimento {

// norda_pcp.linha_producao: variance (percentage points, either way) a line
// accepts when an order is ended; null: no tolerance.
inline constexpr char ToleranciaRendimento[] = "tolerancia_rendimento";

// Process types with a yield: deboning, offal, hanging carcass.
inline constexpr char TiposProcesso[] = "DMT";

}  // namespace pp::data::rendimento
