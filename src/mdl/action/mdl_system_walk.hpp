// Mdl_system_walk: a pass's walk over a system tree, bottom-up, without the call stack, and the
// model records around a converted root system.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

namespace quillon::Mdl_system_walk {

namespace MIE = quillon::Mdl_implementation_explicit_ast;

// Sub-systems nest as deep as the reader accepts, so the walk keeps its own stack of systems. A
// frame F holds `converted`, the converted blocks so far, and `blocks()`, the blocks to convert.
// open(system) makes the frame of a system, when its walk begins; body(block) is the sub-system's
// body (a pointer or an optional of what open takes) or empty; simple(block) converts any other
// block; sub(block, converted body) a sub-system; close(frame) gives the converted system once all
// its blocks are converted. Blocks are converted in list order, a sub-system's whole body before the
// next block.
template <class F, class S, class Open, class Body, class Simple, class Sub, class Close>
auto walk_system_tree(const S& root, Open&& open, Body&& body, Simple&& simple, Sub&& sub, Close&& close) {
  std::vector<F> stack;
  stack.push_back(open(root));
  for (;;) {
    F& top = stack.back();
    const std::size_t i = top.converted.size();
    if (i == top.blocks().size()) {
      auto done = close(top);
      stack.pop_back();
      if (stack.empty()) return done;
      F& parent = stack.back();
      auto converted = sub(parent.blocks()[parent.converted.size()], std::move(done));
      parent.converted.push_back(std::move(converted));
      continue;
    }
    const auto& block = top.blocks()[i];
    if (const auto child = body(block)) {
      F frame = open(*child);
      stack.push_back(std::move(frame));  // `top` and `block` are not used after this
      continue;
    }
    top.converted.push_back(simple(block));
  }
}

// The model body with another root system; every other field is shared.
template <class L2, class L1>
MIE::explicit_model_body<L2> with_root_system(const MIE::explicit_model_body<L1>& body, MIE::explicit_system<L2> root) {
  return {body.explicit_model_ident,         body.explicit_model_version,   body.explicit_model_explicit_file_name,
          body.explicit_model_configuration, body.explicit_model_workspace, std::move(root)};
}
template <class L2, class L1>
MIE::explicit_model<L2> with_model_body(const MIE::explicit_model<L1>& model, MIE::explicit_model_body<L2> body) {
  return {std::move(body), model.explicit_model_matdatas_option, model.explicit_stateflow_option};
}
// The system with other blocks and lines; name, position, bindings, annotations, connectors and
// zoom factor are shared.
template <class L2, class L1>
MIE::explicit_system<L2> with_blocks_and_lines(const MIE::explicit_system<L1>& s, MIE::explicit_blocks<L2> blocks,
                                               std::vector<L2> lines) {
  return {s.explicit_system_name,       s.explicit_system_position, s.explicit_system_bindings,
          std::move(blocks),            std::move(lines),           s.explicit_system_annotations,
          s.explicit_system_connectors, s.explicit_system_zoom_factor};
}

}  // namespace quillon::Mdl_system_walk
