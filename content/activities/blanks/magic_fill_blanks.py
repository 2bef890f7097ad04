"""Magic_FillBlanks: three or four words on the magic stage's boards, each with one letter missing. The app adds
lowercase letters of its own to the buttons, at random, so each blank is one that no other letter turns into a
word a child knows; where the words all miss the same letter, it may go into any of them."""

from kit.files import plist
from kit.sound import Note, effect, voice

ACTIVITY = "Magic_FillBlanks"

# A key and its words, the blank as "_", each followed by its missing letter.
_WORDS = {
    "Game_2": "zebr_ a, tige_ r, lio_ n",
    "Game_3": "mang_ o, lemo_ n, kiw_ i",
    "Game_4": "gr_en e, blac_ k, whit_ e",
    "Game_5": "too_h t, n_se o, mout_ h",
    "Game_6": "truc_ k, tr_in a, tax_ i",
    "Game_7": "soc_s k, glov_ e, sca_f r",
    "Game_10": "tabl_ e, cha_r i, la_p m",
    "Game_11": "tre_ e, clou_ d, st_ne o",
    "Game_12": "b_ok o, chal_ k, des_ k",
    "Game_13": "cak_ e, m_lk i, hone_ y",
    "Game_14": "duc_ k, eag_e l, rob_n i",
    "Game_15": "kit_ e, do_l l, d_um r",
    "Game_16": "f_sh i, c_ab r, whal_ e",
    "Game_17": "f_og r, cam_l e, pan_a d",
    "_AY_1": "st_y a, aw_y a, tod_y a",
    "_AY_2": "spr_y a, del_y a, sw_y a",
    "MIX_1": "lio_ n, kiw_ i, cak_ e, duc_ k",
    "MIX_2": "tre_ e, des_ k, b_ok o, n_se o",
    "MIX_3": "tax_ i, do_l l, d_um r, f_sh i",
    "MIX_4": "soc_ k, roc_ k, nec_ k, h_me o",
    "NUMBER_0123": "_123 0, 0_23 1, 01_3 2, 012_ 3",
    "NUMBER_1345": "_23 1, 2_4 3, 3_5 4, 4_6 5",
    "NUMBER_6789": "_78 6, 6_8 7, 7_9 8, 78_ 9",
    "NUMBER_91035": "78_ 9, _12 0, 2_4 3, 4_6 5",
    "EB_ED_EG_1": "w_b e, sh_d e, _gg e",
    "EB_ED_EG_2": "w_dge e, h_dge e, _gg e",
    "_IN_1": "ch_n i, sk_n i, tw_n i",
    "_IN_2": "gr_n i, cab_n i, bas_n i",
    "_IP_1": "sk_p i, gr_p i, tul_p i",
    "_IP_2": "wh_p i, equ_p i, sk_p i",
    "_OW_1": "cr_wn o, cl_wn o, br_wn o",
    "_OW_2": "sn_w o, elb_w o, t_wel o",
    "_UD_1": "clo_d u, pro_d u, st_dy u",
    "_UB_1": "cl_b u, scr_b u, shr_b u",
    "_UG_1": "pl_g u, shr_g u, sl_g u",
    "_FL_1": "f_ag l, f_ip l, f_ute l",
    "_FL_2": "f_oat l, f_ash l, f_uff l",
    "_A_E_1": "g_me a, n_me a, sn_ke a",
    "_A_E_2": "pl_te a, sh_pe a, sp_de a",
    "_I_E_1": "k_te i, f_ve i, pr_ze i",
    "_I_E_2": "wh_te i, kn_fe i, t_de i",
    "_E_E_1": "thes_ e, them_ e, ev_ e",
    "_E_O_1": "h_ro e, z_ro e, _cho e",
    "_O_E_1": "h_me o, n_se o, st_ne o",
    "_O_E_2": "ph_ne o, gl_be o, sm_ke o",
    "_SL_1": "s_oth l, s_ime l, sle_p e",
    "_SL_2": "sl_de i, sl_ce i, sl_g u",
    "_SM_1": "sm_le i, sm_ke o, sm_rt a",
    "_EA_1": "t_a e, b_ach e, dr_am e",
    "_EA_2": "cl_an e, b_ak e, cr_am e",
    "_EE_1": "sh_ep e, sl_ep e, qu_en e",
    "_EE_2": "kn_e e, j_ep e, gr_en e",
    "_CK_1": "soc_ k, roc_ k, nec_ k",
    "_CK_2": "bac_ k, kic_ k, chic_ k",
    "_CK_3": "bric_ k, stic_ k, clic_ k",
    "SH_1": "fi_h s, di_h s, bru_h s",
    "SH_2": "cra_h s, tra_h s, wa_h s",
    "SH_3": "she_l l, s_oe h, ca_h s",
    "A_WORD_1": "tr_in a, sn_ke a, sm_rt a",
    "I_WORD_1": "f_sh i, m_lk i, k_te i",
    "I_WORD_2": "ch_n i, sk_n i, tw_n i",
}


def entry(line):
    """The words, then their letters, then whether any letter may go into any blank: only when all are one."""
    pairs = [pair.split() for pair in line.split(",")]
    words, letters = [word for word, _ in pairs], [letter for _, letter in pairs]
    longest = 5 if len(words) == 3 else 4  # four boards stand closer together
    assert len(words) in (3, 4) and all(word.count("_") == 1 and 3 <= len(word) <= longest for word in words), line
    return words + letters + [len(set(letters)) == 1]


def describe(content):
    content.add_all({
        "magic_fillBlanks.plist": plist({key: entry(line) for key, line in _WORDS.items()}),
        "select the right answer and complete the word.ogg": voice("Drag the right letter to complete each word."),
        "aabra ka daabra.ogg": effect(Note(0, "C5", 0.12), Note(0.14, "E5", 0.12), Note(0.28, "G5", 0.12),
                                      Note(0.42, "C6", 0.35)),
    })
    content.serve(ACTIVITY, keys=list(_WORDS))
    content.instruct(ACTIVITY, "Drag the missing letter into each word")
