(* Golden layouts for explicit_print_test.cpp, from the reference box printer: the structural
   layouts written with their own format strings. Run: ocaml explicit_print_oracle.ml *)
open Format
let atom ctx f s = match ctx with 1 | 3 -> fprintf f "@ %s" s | _ -> fprintf f "%s" s
let pint ctx f i = match ctx with 3 when i < 0 -> fprintf f " (@,%i@;<0 -2>)" i | 1 | 3 -> fprintf f "@ %i" i | _ -> fprintf f "%i" i
let pbool ctx f b = atom ctx f (string_of_bool b)
let record m ctx f fields =
  (match ctx with 0 | 2 -> fprintf f "%,@[<hv 2>{@ " | _ -> fprintf f "%, {@ ");
  fprintf f "%,@[<hv 0>";
  fprintf f "%s.@," m;
  List.iteri (fun i (n, p) -> if i > 0 then fprintf f "%,@ "; fprintf f "%,@[<hv 2>%s =" n; p 1 f; fprintf f "%,;@]") fields;
  fprintf f "%,@]";
  (match ctx with 0 | 2 -> fprintf f "%,@;<1 -2>}@]" | _ -> fprintf f "%,@;<1 -2>}")
let rec plist p f = function [] -> () | [x] -> fprintf f "%a;" (p 0) x | x :: l -> fprintf f "%a;@ %a" (p 0) x (plist p) l
let list p ctx f l = match l, ctx with
  | [], (0|2) -> fprintf f "[]" | [], _ -> fprintf f "@ []"
  | _, (0|2) -> fprintf f "@[<hv %d>[@ @[%a@]%a]@]" 2 (plist p) l (fun f n -> pp_print_break f n (-2)) 1
  | _ -> fprintf f " [@ @[%a@]%a]" (plist p) l (fun f n -> pp_print_break f n (-2)) 1
let tuple ctx f comps =
  (match ctx with 1 -> fprintf f "%,@ " | 2 -> fprintf f "%,@[<hv 2>(@," | 3 -> fprintf f "%, (@," | _ -> ());
  fprintf f "%,@[<hv 0>";
  List.iteri (fun i p -> if i > 0 then fprintf f "%,,@ "; p 2 f) comps;
  fprintf f "%,@]";
  (match ctx with 2 -> fprintf f "%,@;<0 -2>)@]" | 3 -> fprintf f "%,@;<0 -2>)" | _ -> ())
let ctor2 ctx f name a b =
  (match ctx with 3 -> fprintf f "%, (@," | 1 -> fprintf f "%,@ " | _ -> ());
  fprintf f "%,@[<hv 2>%s" name;
  fprintf f "%, (@,"; fprintf f "%,@[<hv 0>"; a 2 f; fprintf f "%,,@ "; b 2 f; fprintf f "%,@]"; fprintf f "%,@;<0 -2>)";
  fprintf f "%,@]";
  (match ctx with 3 -> fprintf f "%,@;<0 -2>)" | _ -> ())
let ctor1 ctx f name a =
  (match ctx with 3 -> fprintf f "%, (@," | 1 -> fprintf f "%,@ " | _ -> ());
  fprintf f "%,@[<hv 2>%s" name; a 3 f; fprintf f "%,@]";
  (match ctx with 3 -> fprintf f "%,@;<0 -2>)" | _ -> ())
let out name g = printf "%s\n%s\n=====\n" name (asprintf "%t" g)
let i = "Mdl_implementation_explicit_ast"
let () =
  (* Longer than a line at the argument level, by a few columns. *)
  out "mask_eval_argument" (fun f ->
    ctor1 3 f "Mdl_basics_explicit_ast.Explicit_mask_parameter_eval" (fun c f -> ctor1 c f "Ast_types.Mdl_text" (fun c f -> atom c f "\"x\"")));
  (* A trigger port block and an enable port block stand as T and E. *)
  out "triggered_and_enabled" (fun f ->
    ctor2 0 f (i ^ ".Sub_system_triggered_and_enabled")
      (fun c f -> tuple c f [(fun c f -> atom c f (i ^ ".Trigger_rising")); (fun c f -> atom c f "T")])
      (fun c f -> atom c f "E"));
  out "absolute_points" (fun f ->
    ctor2 0 f (i ^ ".Explicit_absolute_points")
      (fun c f -> record i c f ["explicit_x", (fun c f -> pint c f 1); "explicit_y", (fun c f -> pint c f (-2))])
      (fun c f -> list (fun c f (x, y) -> record "Mdl_basics_deep_ast" c f ["deep_x", (fun c f -> pint c f x); "deep_y", (fun c f -> pint c f y)]) c f [(3, 4)]));
  out "interface_block" (fun f ->
    let ports n m c f = record "Mdl_basics_deep_ast" c f [n ^ "in", (fun c f -> pint c f 1); n ^ "out", (fun c f -> pint c f m)] in
    record "Mdl_interface_explicit_ast" 0 f [
      "ebi_desc", (fun c f -> atom c f "Mdl_interface_explicit_ast.Ebi_primitive");
      "ebi_ports_description", (fun c f -> record "Mdl_basics_deep_ast" c f [
        "number_of_regular_ports", (fun c f -> ports "port_n" 2 c f);
        "port_enable", (fun c f -> pbool c f false);
        "port_trigger", (fun c f -> pbool c f true);
        "port_ifaction", (fun c f -> pbool c f false);
        "port_state", (fun c f -> pbool c f false);
        "number_of_implicit_ports", (fun c f -> record "Mdl_basics_deep_ast" c f ["port_niin", (fun c f -> pint c f 0); "port_niout", (fun c f -> pint c f 0)])]);
      "ebi_parameters", (fun _ f -> fprintf f " {||}")])
