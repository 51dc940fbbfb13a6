(* Golden layout of the small block diagram of xml_explicit_ast_print_test.cpp (WholeBlockDiagram),
   from the reference box printer: the structural layouts written with their own breaks and boxes
   over a generic value. Run: ocaml oracle.ml > golden.txt *)
open Format

type v =
  | S of string                       (* a text, quoted and escaped *)
  | I of int
  | K of string                       (* a constant constructor *)
  | C of string * v list              (* a constructor and its arguments *)
  | R of string * (string * v) list   (* a record, its module and its fields *)
  | L of v list
  | Nope
  | Some_ of v
  | T of v list                       (* a pair *)

(* Priorities: 0 top level, 1 record field, 2 pair component, 3 constructor argument. *)
let spaced c = c = 1 || c = 3
let boxed c = c = 0 || c = 2
let escape s =
  let b = Buffer.create (String.length s) in
  String.iter (fun ch -> if ch = '"' || ch = '\'' || ch = '\\' then Buffer.add_char b '\\'; Buffer.add_char b ch) s;
  Buffer.contents b
let text f s = pp_print_string f s
let brk f n o = pp_print_break f n o
let atom c f s = if spaced c then brk f 1 0; text f s

let rec pv c f = function
  | S s -> atom c f ("\"" ^ escape s ^ "\"")
  | I i when c = 3 && i < 0 -> text f " ("; brk f 0 0; text f (string_of_int i); brk f 0 (-2); text f ")"
  | I i -> atom c f (string_of_int i)
  | K n -> atom c f n
  | C (n, args) ->
    let arity = List.length args in
    if c = 3 then (text f " ("; brk f 0 0) else if c = 1 then brk f 1 0;
    pp_open_hvbox f 2; text f n;
    if arity >= 2 then (text f " ("; brk f 0 0; pp_open_hvbox f 0);
    (match args with
     | [a] -> pv 3 f a
     | _ -> List.iteri (fun i a -> if i > 0 then (text f ","; brk f 1 0); pv 2 f a) args);
    if arity >= 2 then (pp_close_box f (); brk f 0 (-2); text f ")");
    pp_close_box f ();
    if c = 3 then (brk f 0 (-2); text f ")")
  | R (m, fields) ->
    if boxed c then (pp_open_hvbox f 2; text f "{") else text f " {";
    brk f 1 0; pp_open_hvbox f 0; text f (m ^ "."); brk f 0 0;
    List.iteri (fun i (n, x) ->
        if i > 0 then brk f 1 0;
        pp_open_hvbox f 2; text f (n ^ " ="); pv 1 f x; text f ";"; pp_close_box f ()) fields;
    pp_close_box f (); brk f 1 (-2); text f "}";
    if boxed c then pp_close_box f ()
  | L [] -> atom c f "[]"
  | L xs ->
    if boxed c then (pp_open_hvbox f 2; text f "[") else text f " [";
    brk f 1 0; pp_open_box f 0;
    List.iteri (fun i x -> if i > 0 then brk f 1 0; pv 0 f x; text f ";") xs;
    pp_close_box f (); brk f 1 (-2); text f "]";
    if boxed c then pp_close_box f ()
  | Nope -> atom c f "None"
  | Some_ x ->
    if c = 3 then (brk f 1 0; text f "("; brk f 0 0) else if c = 1 then brk f 1 0;
    pp_open_hvbox f 2; text f "Some"; pv 3 f x; pp_close_box f ();
    if c = 3 then (brk f 0 (-2); text f ")")
  | T xs ->
    (match c with
     | 1 -> brk f 1 0
     | 3 -> text f " ("; brk f 0 0
     | 2 -> pp_open_hvbox f 2; text f "("; brk f 0 0
     | _ -> ());
    pp_open_hvbox f 0;
    List.iteri (fun i x -> if i > 0 then (text f ","; brk f 1 0); pv 2 f x) xs;
    pp_close_box f ();
    if c = 3 || c = 2 then (brk f 0 (-2); text f ")");
    if c = 2 then pp_close_box f ()

let x n = "Xml_explicit_ast." ^ n
let ident s = C ("Ident.Ident", [S s])
let ddv s = C (x "Ddv", [S s])
let binding n v = R ("Binding", ["bound_ident", ident n; "bound_value", v])
let sid n = C ("Mdl_ast.Sid_compound", [C ("Mdl_ast.Sid_natural", [I n])])
let array typ (a, b) prop items =
  R ("Xml_explicit_ast", ["explicit_array_type", typ; "explicit_array_dimension", T [I a; I b];
                          "explicit_array_prop_name", ident prop; "explicit_array_items", L items])
let system pos blocks lines annotations connectors =
  R ("Xml_explicit_ast", ["explicit_system_position", S pos; "explicit_system_bindings", L [];
                          "explicit_system_blocks", L blocks; "explicit_system_connections", L lines;
                          "explicit_system_annotations", L annotations; "explicit_system_connectors", L connectors])
let block typ name n items =
  R ("Xml_explicit_ast", ["explicit_block_type", K ("Mdl_block_types." ^ typ);
                          "explicit_block_name", C ("Ast_types.Mdl_name", [S name]);
                          "explicit_block_sid", sid n; "explicit_block_items", L items])
let branch ct items = R ("Xml_explicit_ast", ["explicit_branch_connection_type", ct; "explicit_branch_items", L items])
let config_object =
  R ("Xml_explicit_ast", ["explicit_object_id", T [S "simulink/blockdiagram.xml"; I 1];
                          "explicit_object_class_name", Some_ (C ("Ast_types.Mdl_name", [S "Simulink.ConfigSet"]));
                          "explicit_object_prop_name", Nope; "explicit_object_backup_class", Nope;
                          "explicit_object_version", Some_ (S "1.2"); "explicit_object_reference", Nope;
                          "explicit_object_items", L [C (x "Explicit_object_binding", [binding "Name" (ddv "it's")])]])
let section =
  R ("Xml_explicit_ast", [
      "explicit_model_workspace", Nope;
      "explicit_model_configuration",
      L [array (C ("Mdl_ast.Array_type", [S "Simulink.ConfigSet"])) (1, 1) "ConfigurationSets"
           [C (x "Explicit_array_array", [array (K "Mdl_ast.Handle") (1, 1) "Inner"
                                            [C (x "Explicit_array_item_object", [config_object])]])]];
      "explicit_configuration_set",
      R ("Xml_explicit_ast", ["explicit_configuration_set_object", Nope;
                              "explicit_configuration_set_bindings", L [binding "SavedCharacterEncoding" (ddv "UTF-8")]]);
      "explicit_system_defaults", L [];
      "explicit_block_defaults", L [binding "ForegroundColor" (ddv "black")];
      "explicit_annotation_defaults", L []; "explicit_line_defaults", L [];
      "explicit_mask_defaults", L []; "explicit_mask_parameter_defaults", L [];
      "explicit_block_parameter_defaults",
      L [R ("Xml_explicit_ast", ["explicit_block_parameter_default_type", K "Mdl_block_types.Gain";
                                 "explicit_block_parameter_default_bindings",
                                 L [binding "Gain" (C (x "Ddv_classified", [K (x "Double"); S "1"]))]])];
      "explicit_system",
      system "[0, 0, 400, 300]"
        [block "Gain" "G" 1
           [C (x "Explicit_block_binding", [binding "Gain" (ddv "2")]);
            C (x "Explicit_block_port", [L [C (x "Explicit_port_array", [array (K "Mdl_ast.Cell") (0, 0) "p" []]);
                                            C (x "Explicit_port_binding", [binding "PortNumber" (ddv "1")])]])];
         block "SubSystem" "S" 2 [C (x "Explicit_block_system", [system "" [] [] [] []])]]
        [R ("Xml_explicit_ast", [
             "explicit_line_type", Some_ (K "Mdl_ast.Connection");
             "explicit_line_items",
             L [C (x "Explicit_line_binding", [binding "Src" (ddv "1#out:1")]);
                C (x "Explicit_line_branch", [branch Nope [C (x "Explicit_branch_branch", [
                    branch (Some_ (K "Mdl_ast.Src_dest")) [C (x "Explicit_branch_binding", [binding "Dst" (ddv "2#in:1")])]])]])]])]
        [R ("Xml_explicit_ast", ["explicit_annotation_sid", sid 3; "explicit_annotation_bindings", L []])]
        [L []]])
let stateflow =
  let rec_ fields = R ("Xml_explicit_ast", fields) in
  let state = rec_ ["explicit_state_id", I 3; "explicit_state_items", L []] in
  let target = rec_ ["explicit_target_id", I 4; "explicit_target_name", Nope; "explicit_target_items", L []] in
  let data = rec_ ["explicit_data_id", C (x "Explicit_data_id", [I 5]); "explicit_data_name", S "d";
                   "explicit_data_items", L []] in
  let chart_children = L [C (x "Explicit_child_state", [state]); C (x "Explicit_child_target", [target]);
                          C (x "Explicit_child_data", [data])] in
  let chart = rec_ ["explicit_chart_id", I 2;
                    "explicit_chart_items", L [C (x "Explicit_chart_item_children", [chart_children])]] in
  let machine = rec_ ["explicit_machine_id", I 1;
                      "explicit_machine_items",
                      L [C (x "Explicit_machine_children", [L [C (x "Explicit_child_chart", [chart])]])]] in
  C (x "Explicit_stateflow_section", [L [C (x "Explicit_stateflow_section_machine", [machine])]])
let diagram =
  R ("Xml_explicit_ast", ["explicit_prolog", K (x "UTF8");
                          "explicit_model_sections", L [C (x "Explicit_implementation_model", [section]);
                                                        C (x "Explicit_implementation_stateflow", [stateflow])];
                          "explicit_model_version", S "10.1"])

let () = print_string (asprintf "%a" (pv 0) diagram)
